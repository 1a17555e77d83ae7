// Code page 932 through glibc's iconv, one descriptor per thread.
#include "os_files/cp932.h"

#include <iconv.h>

#include <cerrno>

#include "os_files/error_text.h"

namespace tavro::os {
namespace {

// Owns one iconv descriptor from UTF-8 to glibc's "CP932"; it cannot be copied, so exactly one
// object closes each descriptor it opened.
class Converter {
public:
    // errno is read right after iconv_open so that OpenError can explain a failed open; the value
    // is consulted only when IsOpen is false.
    Converter() : descriptor_(iconv_open("CP932", "UTF-8")), openError_(errno) {}
    ~Converter()
    {
        if (IsOpen()) iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
    int OpenError() const { return openError_; }

    std::ptrdiff_t Convert(std::string_view text, char* out, std::size_t capacity)
    {
        // Clears the descriptor's shift state before each text, so a conversion that failed
        // halfway cannot affect the next one.
        iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* next = out;
        std::size_t outLeft = capacity;
        // Invalid UTF-8, a character with no CP932 form and lack of room all give -1; out may
        // already hold some bytes.
        if (iconv(descriptor_, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) return -1;
        // The flush call writes any closing sequence into the space that is left.
        if (iconv(descriptor_, nullptr, nullptr, &next, &outLeft) == static_cast<std::size_t>(-1)) return -1;
        return next - out;
    }

private:
    iconv_t descriptor_;
    int openError_;
};

Converter& ThreadConverter()
{
    // Each thread opens its own descriptor on first use and closes it when the thread ends, so
    // threads never share conversion state.
    thread_local Converter converter;
    return converter;
}

}  // namespace

std::string Cp932Unavailable()
{
    const Converter& converter = ThreadConverter();
    return converter.IsOpen() ? std::string() : "no Shift-JIS (CP932) converter: " + ErrorText(converter.OpenError());
}

std::ptrdiff_t ConvertToCp932(std::string_view utf8, char* out, std::size_t capacity)
{
    Converter& converter = ThreadConverter();
    return converter.IsOpen() ? converter.Convert(utf8, out, capacity) : -1;
}

}  // namespace tavro::os
