/*
 * Runs HTTP GETs on one libcurl multi handle, without threads. Get either hands a Transfer to
 * libcurl or puts the request on the refused list; Poll later settles both kinds, so a caller
 * holds its request before the outcome is known. Finished, timed-out and abandoned transfers all
 * leave through Remove, which recycles a few easy handles.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace vrpg {

// State of one request under way. libcurl holds its raw address as write and private data, so it
// must neither move nor die before its easy handle is removed from the multi handle.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    double startedAt = 0;
    std::size_t maxBodyBytes = 0;
    std::string body;
    bool bodyTooLarge = false;
};

namespace {

void InitCurlOnce() {
    // Not thread-safe by libcurl's rules; the game calls it from the main thread only.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // The initialisation runs once, but this check runs for each client built, so a failure is
    // logged each time.
    if (!initialised) Log::Error("Web: libcurl could not be initialised");
}

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// Easy handles kept for reuse: a new one per request costs more than the loopback round trip.
constexpr std::size_t kMaxIdleHandles = 4;

}  // namespace

size_t HttpClient::CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // A body of exactly the limit passes: with a limit of 100 and 90 bytes held, 10 more are taken
    // and 11 are refused. This also covers replies that declare no length.
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->bodyTooLarge = true;
        return 0;  // makes libcurl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

double HttpClient::SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

HttpClient::HttpClient(WebSettings settings, Clock clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("Web: no libcurl multi handle; every request will fail");
}

HttpClient::~HttpClient() {
    while (!transfers_.empty()) Remove(*transfers_.back());
    // Order matters: the loop above detaches the transfers, which may add to the idle list, then
    // the idle handles are freed, and the multi handle goes last.
    for (void* easy : idleHandles_) curl_easy_cleanup(static_cast<CURL*>(easy));
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<const WebRequest> HttpClient::Get(std::string_view pathAndQuery) {
    auto request = std::make_shared<WebRequest>(settings_.host.Url(pathAndQuery));
    // Nothing fails inside Get itself; the request is queued and Poll reports the failure.
    if (!IsReachable(settings_.reachability) || !multi_) {
        refused_.push_back(request);
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->startedAt = clock_();
    transfer->maxBodyBytes = settings_.maxBodyBytes;
    if (idleHandles_.empty()) {
        transfer->easy = curl_easy_init();
    } else {
        transfer->easy = static_cast<CURL*>(idleHandles_.back());
        idleHandles_.pop_back();
    }
    if (!transfer->easy) {
        refused_.push_back(request);
        return request;
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl to these two schemes, whatever else it was built to support.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Stops libcurl from using signals, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Requests and replies are small: never hold one back waiting for an acknowledgement.
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets Poll find the Transfer again from the easy handle in a completion message.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // A declared length over the limit is refused before any of the body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes));
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        // A Transfer does not free its easy handle when destroyed, so this path has to do so.
        curl_easy_cleanup(easy);
        refused_.push_back(request);
        return request;
    }
    // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to
    // libcurl above stay valid.
    transfers_.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    for (auto& request : refused_) {
        // Reachability is asked again here, so the reason reflects the network at delivery, not at
        // the time of Get.
        request->Fail(0, IsReachable(settings_.reachability) ? "could not start the request" : "no network");
        Log::Warning("Web request failed: " + request->url() + ": " + request->failureReason());
    }
    refused_.clear();
    if (!multi_ || transfers_.empty()) return;

    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because Finish removes the easy handle, after which
        // libcurl's message is no longer valid.
        if (transfer) Finish(*transfer, message->data.result);
    }

    double now = clock_();
    // Runs after completed replies are handled, so one that finishes in this Poll counts even when
    // late. Going backwards keeps the remaining indices right while Remove erases entries.
    for (size_t i = transfers_.size(); i-- > 0;) {
        Transfer& transfer = *transfers_[i];
        if (now - transfer.startedAt < settings_.timeoutSeconds) continue;
        transfer.request->Fail(0, "no answer within the timeout");
        Log::Warning("Web request failed: " + transfer.request->url() + ": " +
                     transfer.request->failureReason());
        Remove(transfer);
    }
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
    // Refused requests need only a Poll, so waiting on sockets would just delay their failure.
    if (!multi_ || transfers_.empty() || !refused_.empty()) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, maxMilliseconds, nullptr);
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string reason;
    // Checked first because an abort by CollectBody reaches us as a general write error, which
    // would hide the real cause.
    if (transfer.bodyTooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        reason = "reply body over " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (curlCode != CURLE_OK) {
        reason = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    } else if (status < 200 || status > 299) {
        reason = "HTTP status " + std::to_string(status);
    }
    // An empty reason stands for success, so 204 succeeds, while 301 or 404 fails with its status.
    if (reason.empty()) {
        transfer.request->Succeed(status, std::move(transfer.body));
    } else {
        transfer.request->Fail(status, reason);
        Log::Warning("Web request failed: " + transfer.request->url() + ": " + reason);
    }
    Remove(transfer);
}

void HttpClient::Remove(Transfer& transfer) {
    // Must come before the handle is reset or freed, since the multi handle still refers to it.
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    if (idleHandles_.size() < kMaxIdleHandles) {
        curl_easy_reset(transfer.easy);  // every option is set again by the next Get
        idleHandles_.push_back(transfer.easy);
    } else {
        curl_easy_cleanup(transfer.easy);
    }
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t.get() == &transfer; });
    // Destroys the Transfer, so the caller's reference is dead once this returns.
    if (it != transfers_.end()) transfers_.erase(it);
}

}  // namespace vrpg
