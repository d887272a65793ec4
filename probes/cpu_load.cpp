#include "probes/cpu_load.h"

#include <utility>

namespace orvane {

CpuLoad::CpuLoad(CpuLoadSampler sampler) : sampler_(std::move(sampler)) {}

void CpuLoad::Start() {
    // The first sample is the base the first reading is measured from.
    sampler_.Sample();
    started_ = true;
}

void CpuLoad::Stop() { started_ = false; }

int CpuLoad::CpuLoadPercent() { return started_ ? sampler_.Sample() : 0; }

}  // namespace orvane
