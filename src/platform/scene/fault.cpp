#include "platform/scene/fault.h"

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/device/log.h"
#include "platform/scene/component.h"

namespace kerb {
namespace {

constexpr size_t kMostDistinctFaultsTold = 200;

int faultCount = 0;
std::mutex faultsInTelling;  ///< pictures are painted on several threads

}  // namespace

void ReportFault(std::string_view where, std::string_view what) {
    const std::scoped_lock lock(faultsInTelling);
    ++faultCount;
    // A fault in a frame hook comes back sixty times a second; telling it once is enough.
    static std::set<std::string> told;
    if (told.size() == kMostDistinctFaultsTold) return;
    const auto [line, isNew] = told.insert(fmt::format("fault in {}: {}", where, what));
    if (isNew) ReportProblem("{}", *line);
}

int FaultCount() {
    const std::scoped_lock lock(faultsInTelling);
    return faultCount;
}

void RaiseFault(std::string_view what) { throw std::logic_error(std::string(what)); }

void detail::RaiseEmptyReference(const std::type_info& type) {
    RaiseFault(fmt::format("went through an empty Ref<{}>", ClassName(type)));
}

}  // namespace kerb
