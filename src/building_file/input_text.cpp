// Whole-input reading within the size limit, with the system's reason on failure.
#include "building_file/input_text.h"

#include "building_file/read_limited_file.h"
#include "os_files/descriptors.h"

namespace tavro {

InputText ReadInputText(const std::string& path)
{
    // The name "-" reads the standard input descriptor and any other name opens a file; both stop
    // at kMaxInputBytes.
    LimitedRead read = path == kStdinName ? ReadLimitedDescriptor(os::kStandardInput, kMaxInputBytes)
                                          : ReadLimitedFile(path, kMaxInputBytes);
    switch (read.outcome) {
    case ReadOutcome::Ok: return {true, std::move(read.bytes), {}, false};
    // Only this outcome sets tooLarge, which makes InputFaultText word the fault without the
    // "cannot read" prefix.
    case ReadOutcome::TooLarge: return {false, {}, TooLargeText(read, kMaxInputBytes), true};
    case ReadOutcome::Failed: break;
    }
    // A failed read leaves the switch and returns the system's reason as the read gave it.
    return {false, {}, read.reason, false};
}

std::string InputFaultText(std::string_view name, const InputText& input)
{
    if (input.tooLarge) return std::string(name) + ": " + input.reason;
    return "cannot read '" + std::string(name) + "': " + input.reason;
}

}  // namespace tavro
