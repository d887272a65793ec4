// Replacing a small file whole or not at all: the new bytes go to a temporary file beside it, reach
// the disk, and only then take the file's name.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace orvane {

// The calls a replace makes that can fail on a real disk. Tests override one to fail it.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
};

// Writes `bytes` to a temporary file `path`.XXXXXX (six letters or digits) in the same folder,
// checks every write, the sync and the close, then renames it over `path`. Any failure removes the
// temporary file, leaves `path` as it was and gives false. Something other than a plain file at
// `path` is not replaced. The new file keeps the old one's permission bits.
bool ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls);
bool ReplaceFile(const std::string& path, std::string_view bytes);

// Removes what a replace of `path` cut off by a kill left behind: plain files of the current user
// named as its temporary files, beside `path`.
void RemoveReplaceLeftovers(const std::string& path);

}  // namespace orvane
