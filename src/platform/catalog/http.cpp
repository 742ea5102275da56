/*
 * Fetches one address over libcurl, whose functions are looked up in the shared library, and
 * returns the body. http_get blocks its thread while libcurl calls back into receive for data and
 * should_stop for cancelling; both reach the request through one Transfer. Any failure, a refused
 * size or a stop included, ends as an exception with libcurl's description.
 */
#include "platform/catalog/http.h"

#include "platform/catalog/shared_library.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace tw {
namespace {

constexpr const char* library = "libcurl.so.4";
// A long, because curl_easy_setopt is variadic and reads numeric options as long; an int would not
// be converted.
constexpr long most_redirections = 5;
/// A trickle below this counts as silence.
constexpr long least_bytes_per_second = 64;

// Made once, on the first http_get. The result of the global start is kept, so that every call can
// check it and not only the first.
struct Curl {
    CURLcode _start = TW_LIBRARY_FUNCTION(library, curl_global_init)(CURL_GLOBAL_DEFAULT);
    decltype(&curl_easy_init) _open = TW_LIBRARY_FUNCTION(library, curl_easy_init);
    decltype(&curl_easy_setopt) _set = TW_LIBRARY_FUNCTION(library, curl_easy_setopt);
    decltype(&curl_easy_perform) _perform = TW_LIBRARY_FUNCTION(library, curl_easy_perform);
    decltype(&curl_easy_cleanup) _close = TW_LIBRARY_FUNCTION(library, curl_easy_cleanup);
    decltype(&curl_easy_strerror) _describe = TW_LIBRARY_FUNCTION(library, curl_easy_strerror);
};

struct Transfer {
    const HttpRequest& _request;
    std::string _body;
};

std::size_t receive(char* bytes, std::size_t /*item_size*/, std::size_t size, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // With a limit of 100 and 90 bytes held, a piece of 10 still fits but one of 20 does not.
    // Answering fewer bytes than were offered makes libcurl break off the transfer.
    if (transfer._body.size() + size > transfer._request._largest_size) {
        return 0;
    }
    transfer._body.append(bytes, size);
    return size;
}

// A result other than 0 aborts the transfer. libcurl calls this only while CURLOPT_NOPROGRESS is
// 0.
int should_stop(void* context, curl_off_t /*to_get*/, curl_off_t /*got*/, curl_off_t /*to_send*/, curl_off_t /*sent*/) {
    return static_cast<Transfer*>(context)->_request._stop.stop_requested() ? 1 : 0;
}

} // namespace

std::string http_get(const HttpRequest& request) {
    static const Curl curl;
    const auto check = [&](CURLcode code) {
        if (code != CURLE_OK) {
            throw std::runtime_error(curl._describe(code));
        }
    };
    check(curl._start);
    // Closes the handle on every way out, also when an option or the transfer throws.
    const std::unique_ptr<CURL, decltype(curl._close)> handle{curl._open(), curl._close};
    const auto set = [&](CURLoption option, auto value) { check(curl._set(handle.get(), option, value)); };

    // libcurl keeps only this object's address, so it has to live until _perform returns.
    Transfer transfer{request, {}};
    set(CURLOPT_URL, request._address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, most_redirections);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, long{request._patience.count()});
    set(CURLOPT_LOW_SPEED_TIME, long{request._patience.count()});
    set(CURLOPT_LOW_SPEED_LIMIT, least_bytes_per_second);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_XFERINFOFUNCTION, &should_stop);
    set(CURLOPT_XFERINFODATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);
    check(curl._perform(handle.get()));
    // A member is not moved implicitly on return, so without std::move the whole body would be
    // copied.
    return std::move(transfer._body);
}

} // namespace tw
