#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

enum class DosCall {
  Open,
  Create,
  Read,
  Write,
  Seek,
  Close,
  Delete,
  Rename,
  ClearAttributes,
  Search,
  GetDirectory,
  ChangeDirectory,
};

// A way in which the disk misbehaves.
struct Fault {
  DosCall call;
  std::string name = {};                  // as the program spells it; empty for every name
  int spared = 0;                         // so many such calls still go well
  std::optional<std::size_t> limit = {};  // a read or write comes up short instead of failing
};

// The faults of a machine. The one that ships has none but those of the host's own disk.
class Faults {
 public:
  void Add(Fault fault) { faults_.push_back(std::move(fault)); }
  void Clear() { faults_.clear(); }

  // Counts a call, and returns the fault that strikes it, if any.
  const Fault* Strike(DosCall call, std::string_view name = {}) {
    for (Fault& fault : faults_) {
      if (fault.call != call || (!fault.name.empty() && fault.name != name)) continue;
      if (fault.spared == 0) return &fault;
      --fault.spared;
    }
    return nullptr;
  }

 private:
  std::vector<Fault> faults_;
};

}  // namespace pc
