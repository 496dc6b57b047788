/*
 * Writes a set of output files as one step, with a way back when one of them fails. All targets
 * are checked, then each output's bytes go to a temporary file beside its target, then existing
 * targets get a second name, and only after that are the temporaries renamed into place. One
 * Pending record per output carries its state through these phases, and undo reads the records to
 * decide what to reverse. Creating, writing and renaming go through OutputCalls, while the other
 * system calls are made directly.
 */
#include "cli/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "data/failure.h"
#include "data/text.h"
#include "import/byte_source.h"

namespace hk {

namespace {

namespace fs = std::filesystem;

// Groups errno values by the reason shown to the user: a full disk, a used-up quota and a file
// over the size limit all count as Full.
WriteProblem problemOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return WriteProblem::NoPermission;
    case EROFS: return WriteProblem::ReadOnly;
    case ENOENT:
    case ENOTDIR: return WriteProblem::NoFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteProblem::Full;
    case EISDIR: return WriteProblem::NotRegular;
    case ENAMETOOLONG: return WriteProblem::TooLong;
    default: return WriteProblem::Other;
  }
}

[[noreturn]] void refuse(const fs::path& path, WriteProblem problem, int error = 0) {
  throw cannotWriteFile(pathText(path), problem, error);
}

// The place a target is written to: the file a link leads to, else the path itself.
fs::path realTarget(const fs::path& path) {
  // Renaming onto the resolved file keeps a link in place, where renaming onto the link would
  // replace it with a plain file. canonical fails for a file that does not exist yet, and the path
  // is then used as given.
  std::error_code ec;
  const fs::path canonical = fs::canonical(path, ec);
  return ec ? path : canonical;
}

// Two tests find an output that is also an input. Device and inode match even through hard links
// but need both files to exist; the resolved paths also work for a file that is not there yet.
void checkOne(const fs::path& output, const std::vector<fs::path>& inputs) {
  struct stat target {};
  const bool exists = ::stat(output.c_str(), &target) == 0;
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(output, ec), ec);
  for (const fs::path& input : inputs) {
    struct stat in {};
    if (exists && ::stat(input.c_str(), &in) == 0 && in.st_dev == target.st_dev && in.st_ino == target.st_ino)
      refuse(output, WriteProblem::SameAsInput);
    std::error_code ic;
    const fs::path inputResolved = fs::weakly_canonical(fs::absolute(input, ic), ic);
    if (!ec && !ic && resolved == inputResolved) refuse(output, WriteProblem::SameAsInput);
  }
  if (exists && !S_ISREG(target.st_mode)) refuse(output, WriteProblem::NotRegular);
  // A missing folder is said before any work is done for the output.
  fs::path folder = realTarget(output).parent_path();
  // A bare name such as "out.svg" has an empty parent path, which stat cannot look up.
  if (folder.empty()) folder = ".";
  struct stat place {};
  if (::stat(folder.c_str(), &place) != 0 || !S_ISDIR(place.st_mode)) refuse(output, WriteProblem::NoFolder);
}

// The temporary must be in the target's own folder, because rename does not work across file
// systems. mkstemp fills in the X's inside name, so path is set only after it succeeds.
int createTemporary(const fs::path& folder, fs::path& path, int& fd) {
  std::string name = (folder / ".hakohige-XXXXXX").string();
  fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  path = name;
  return 0;
}

// write may take fewer bytes than it was given, so the view is shortened by what went out and the
// loop goes on. An interrupted call is simply repeated. fsync brings out late disk errors while
// the target is still untouched.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

int renameFile(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The umask can only be read by setting it, so it is put back at once. The mode is needed because
// mkstemp creates files as 0600; a mask of 022 gives 0644.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// One output on its way: its temporary file, and the old file kept under another name.
struct Pending {
  fs::path target;
  fs::path temporary;
  std::optional<fs::path> kept;  // a hard link to the file that was there
  // Tells undo whether a target without a kept link may be deleted: only one that was not there
  // before.
  bool existed = false;
  // Set once the rename has succeeded; from then on the temporary name no longer exists.
  bool placed = false;
};

void removeQuietly(const fs::path& path) { ::unlink(path.c_str()); }

// Puts back what was there before and removes what is left of the new files.
void undo(std::vector<Pending>& pending) {
  for (Pending& p : pending) {
    if (p.placed) {
      if (p.kept) {
        if (::rename(p.kept->c_str(), p.target.c_str()) == 0) p.kept.reset();
      } else if (!p.existed) {
        removeQuietly(p.target);
      }
    } else if (!p.temporary.empty()) {
      removeQuietly(p.temporary);
    }
    if (p.kept) removeQuietly(*p.kept);
  }
}

}  // namespace

OutputCalls systemOutputCalls() { return {createTemporary, writeAll, renameFile}; }

void checkOutputs(const std::vector<fs::path>& outputs, const std::vector<fs::path>& inputs) {
  std::vector<fs::path> all = inputs;
  for (fs::path& read : inputsRead()) all.push_back(std::move(read));
  for (const fs::path& output : outputs) checkOne(output, all);
}

void writeOutputs(const std::vector<OutputFile>& outputs, const std::vector<fs::path>& inputs, const OutputCalls& calls) {
  std::vector<fs::path> paths;
  for (const OutputFile& o : outputs) paths.push_back(o.path);
  checkOutputs(paths, inputs);

  std::vector<Pending> pending;
  pending.reserve(outputs.size());
  const mode_t fresh = newFileMode();
  try {
    // Every output in full beside its target before any target is touched.
    for (const OutputFile& o : outputs) {
      // The record joins the list before its file is created, so undo can remove the temporary if
      // a later call throws.
      Pending& p = pending.emplace_back();
      p.target = realTarget(o.path);
      struct stat old {};
      p.existed = ::stat(p.target.c_str(), &old) == 0;
      fs::path folder = p.target.parent_path();
      if (folder.empty()) folder = ".";
      int fd = -1;
      if (const int error = calls.createTemporary(folder, p.temporary, fd)) refuse(o.path, problemOf(error), error);
      ::fchmod(fd, p.existed ? (old.st_mode & 07777) : fresh);
      const int error = calls.writeAll(fd, o.bytes);
      // The file is closed before either error is reported. A failed write is reported ahead of a
      // failed close, since it came first.
      if (::close(fd) != 0 && error == 0) refuse(o.path, problemOf(errno), errno);
      if (error) refuse(o.path, problemOf(error), error);
    }
    // The old files are kept until every new one is in place.
    for (Pending& p : pending) {
      if (!p.existed) continue;
      // A temporary ".hakohige-abc123" gives the old file the second name ".hakohige-abc123.old".
      // The hard link leaves the target itself in place, so the old content stays readable under
      // its own name until the rename.
      fs::path kept = p.temporary;
      kept += ".old";
      if (::link(p.target.c_str(), kept.c_str()) == 0) p.kept = kept;
    }
    // placed is set one output at a time, so undo knows how far the loop came. If the second of
    // three renames fails, the first is reversed and the other two lose their temporaries.
    for (std::size_t i = 0; i < pending.size(); ++i) {
      if (const int error = calls.rename(pending[i].temporary, pending[i].target))
        refuse(outputs[i].path, problemOf(error), error);
      pending[i].placed = true;
    }
  } catch (...) {
    undo(pending);
    throw;
  }
  for (Pending& p : pending)
    if (p.kept) removeQuietly(*p.kept);
}

}  // namespace hk
