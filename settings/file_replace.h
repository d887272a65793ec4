// Replacing a small file whole or not at all: the new bytes go to a temporary file beside it, reach
// the disk, and only then take the file's name.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace orvane {

// The calls a replace makes that can fail on a real disk, or meet a folder changed under it. Names
// are single names in a folder the replace holds open (`folder`, a descriptor). Tests override one to
// fail it, or to change the folders on the way when it is made.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    // Every open: each folder on the way, each link and the file, and the temporary file.
    virtual int Open(int folder, const char* name, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(int folder, const char* from, const char* to);
    virtual int SyncFolder(int folder);
};

// Writes `bytes` to a hidden temporary file .NAME.orvane-XXXXXX (six letters or digits) beside the
// file `path` names: `path` itself, or the file its symbolic links lead to (a dotfile manager keeps
// c_style.ini as a link into its repository), the link left as it is. Each folder on the way is
// opened once, and everything after is done in the folder held open, so that no folder swapped
// for a link meanwhile can send the save elsewhere. A link, in the folders on the way or at the
// file, counts only when it belongs to this user, to root, or to the owner of what it leads to, so
// that nobody else can point the save at a file of ours. Checks every write, the sync and the
// close, renames the temporary file over the file and syncs the folder, so that the new name is on
// the disk too. Any failure removes the temporary file, leaves the file as it was and gives false.
// Something other than a plain file there is not replaced. The new file keeps the old one's
// permission bits, without set-user-ID, set-group-ID and sticky bits, and its owner and group as far
// as the process may give them.
bool ReplaceFile(const std::string& path, std::string_view bytes, FileCalls& calls);
bool ReplaceFile(const std::string& path, std::string_view bytes);

// Removes what a replace of `path` cut off by a kill left behind: plain files of the current user
// named exactly as its temporary files, beside the file it writes.
void RemoveReplaceLeftovers(const std::string& path);

}  // namespace orvane
