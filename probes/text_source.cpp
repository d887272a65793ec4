#include "probes/text_source.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <utility>

namespace orvane {
namespace {

// A file held open between reads: each read starts over at offset 0, which for a kernel file gives
// its text as it is now, without an open and a close on every tick. A read that fails opens the
// file again once, in case it was the kept descriptor that failed.
class KeptFile {
public:
    explicit KeptFile(std::string path) : path_(std::move(path)) {}
    ~KeptFile() { Close(); }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    std::optional<std::string> Read() {
        if (auto text = ReadFromStart()) return text;
        Close();
        return ReadFromStart();
    }

private:
    std::optional<std::string> ReadFromStart() {
        if (fd_ < 0) fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return std::nullopt;
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(text.size()));
            if (got == 0) return text;
            if (got > 0) {
                text.append(buffer, static_cast<std::size_t>(got));
            } else if (errno != EINTR) {
                return std::nullopt;
            }
        }
    }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    std::string path_;
    int fd_ = -1;
};

}  // namespace

ReadText FileText(std::string path) {
    auto file = std::make_shared<KeptFile>(std::move(path));
    return [file] { return file->Read(); };
}

}  // namespace orvane
