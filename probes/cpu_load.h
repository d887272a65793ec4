// The processor load in percent, read from a statistic that is started once and then measures
// from one reading to the next.
#pragma once

#include "probes/cpu_load_sampler.h"

namespace orvane {

class CpuLoad {
public:
    explicit CpuLoad(CpuLoadSampler sampler = CpuLoadSampler());

    // Starts the statistic: the first reading measures from here.
    void Start();
    // Readings are 0 from here on.
    void Stop();
    bool Started() const { return started_; }
    // The busy share since the previous reading (or the start), 0..100; 0 while not started.
    int CpuLoadPercent();

private:
    CpuLoadSampler sampler_;
    bool started_ = false;
};

}  // namespace orvane
