/*
 * Assembles each hit in a single string buffer and passes the finished text to AnalyticsTracker.
 * BeginHit fills the buffer with a cached prefix of shared parameters, the adders append key and
 * value pairs through AddParameter, and SendHit closes the hit and empties the buffer. The Send
 * methods run that whole sequence for one kind of hit. Since the buffer and the current hit type
 * are shared by all of them, hits cannot be interleaved.
 */
#include "tools/analytics/AnalyticsClient.h"

#include <array>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "base/XorShiftRandom.h"
#include "engine/scene/Scenes.h"
#include "tools/analytics/AnalyticsSettings.h"
#include "tools/analytics/AnalyticsTracker.h"

namespace undercut {

namespace {

// Indexed by HitType, so the names must stay in the order of the enum's values: Event is 2 and
// finds "event".
constexpr std::array kHitTypeNames{"pageview", "screenview", "event",  "transaction", "item",
                                   "social",   "exception",  "timing", "none"};

}  // namespace

// In the initialiser the inner clientId is the parameter and the outer one the member. The member
// keeps the escaped form, which RebuildPrefix inserts unchanged.
AnalyticsClient::AnalyticsClient(Text clientId) : clientId(Escape(clientId, true)) {
    const AnalyticsSettings& settings = AnalyticsSettings::get_Instance();
    // Chosen once: a later change of this setting does not reach an existing client.
    endpoint = settings.useFirstEndpoint ? settings.firstEndpoint : settings.secondEndpoint;
    if (!endpoint.empty() && !WebRequest::IsOnThisMachine(endpoint)) {
        // Else every hit would fail, and wait in the queue for ever.
        Log::Warning("Analytics: ", endpoint, " is not on this machine, and the game sends nothing over the network");
        endpoint.clear();
    }
    RefreshPrefix();
}

// The client id is not escaped again, since a second pass would turn %20 into %2520. Clearing the
// builder removes a hit that still carries the old tracking id, so BeginHit has to come before any
// further adder.
void AnalyticsClient::RebuildPrefix(Text trackingId) {
    const AnalyticsSettings& settings = AnalyticsSettings::get_Instance();
    prefix = fmt::format("v=1&tid={}&cid={}&an={}&av={}", Escape(trackingId, false), clientId,
                         Escape(settings.applicationName, true), Escape(settings.applicationVersion, true));
    builder.clear();
}

// Goes back to the tracking id of the current settings entry, replacing one given to
// RebuildPrefix.
void AnalyticsClient::RefreshPrefix() {
    RebuildPrefix(AnalyticsSettings::get_Instance().GetCurrentEntry().trackingId);
}

// Host, path and title are written even when empty, each with a warning.
void AnalyticsClient::SendPageView(Text host, Text path, Text title, Text screenName, Text linkId) {
    BeginHit(HitType::PageView);
    AddDocumentHost(host);
    AddDocumentPath(path);
    AddDocumentTitle(title);
    if (!screenName.empty()) AddScreenName(screenName);
    if (!linkId.empty()) AddLinkId(linkId);
    SendHit();
}

void AnalyticsClient::SendScreenView(Text screenName) {
    BeginHit(HitType::ScreenView);
    AddScreenName(screenName);
    SendHit();
}

// An event value of 0 is sent, because only kNoValue counts as missing. With withScreen set, the
// name looked up for the active scene also becomes the current screen name.
void AnalyticsClient::SendEvent(Text category, Text action, Text label, int value, bool withScreen) {
    BeginHit(HitType::Event);
    AddEventCategory(category);
    AddEventAction(action);
    if (withScreen) AddScreenName(AnalyticsSettings::get_Instance().GetScreenName(Scenes::GetActiveName()));
    if (!label.empty()) AddEventLabel(label);
    if (value != kNoValue) AddEventValue(value);
    SendHit();
}

void AnalyticsClient::SendTransaction(Text id, Text affiliation, Text currency, float revenue, float shipping,
                                      float tax) {
    BeginHit(HitType::Transaction);
    AddTransactionId(id);
    if (!affiliation.empty()) AddTransactionAffiliation(affiliation);
    if (!currency.empty()) AddCurrencyCode(currency);
    if (revenue != 0) AddTransactionRevenue(revenue);
    if (shipping != 0) AddTransactionShipping(shipping);
    if (tax != 0) AddTransactionTax(tax);
    SendHit();
}

// Unlike the amounts of a transaction, a price or quantity of 0 is still written.
void AnalyticsClient::SendItem(Text transactionId, Text name, Text code, int quantity, Text category, Text currency,
                               float price) {
    BeginHit(HitType::Item);
    AddTransactionId(transactionId);
    AddItemName(name);
    AddItemCode(code);
    AddItemPrice(price);
    AddItemQuantity(quantity);
    if (!category.empty()) AddItemCategory(category);
    if (!currency.empty()) AddCurrencyCode(currency);
    SendHit();
}

void AnalyticsClient::SendSocial(Text action, Text network, Text target) {
    BeginHit(HitType::Social);
    AddSocialAction(action);
    AddSocialNetwork(network);
    AddSocialTarget(target);
    SendHit();
}

// A hit that is not fatal carries no flag at all, rather than a 0.
void AnalyticsClient::SendException(Text description, bool fatal) {
    BeginHit(HitType::Exception);
    AddExceptionDescription(description);
    if (fatal) AddExceptionFatal(true);
    SendHit();
}

// The label is not optional here: an empty one is sent and causes a warning.
void AnalyticsClient::SendTiming(Text category, Text variable, int milliseconds, Text label) {
    BeginHit(HitType::Timing);
    AddTimingCategory(category);
    AddTimingVariable(variable);
    AddTimingTime(milliseconds);
    AddTimingLabel(label);
    SendHit();
}

// The type is set first because AddParameter checks against it. Assigning the prefix, rather than
// appending it, discards whatever an unsent hit left behind.
void AnalyticsClient::BeginHit(HitType type) {
    currentHitType = type;
    builder = prefix;
    AddParameter("t", At(kHitTypeNames, type));
}

void AnalyticsClient::SendHit() {
    // Returns before the buffer is cleared; the next BeginHit overwrites what remains.
    if (AnalyticsSettings::get_Instance().suppressSending) return;
    // The random number makes otherwise equal hits differ.
    const int cacheBuster = XorShiftRandom::Shared().Next(std::numeric_limits<int>::max());
    const std::string hit = fmt::format("{}&z={}", builder, cacheBuster);
    builder.clear();
    // The length includes the prefix and the random number. Exactly 8192 characters still pass.
    if (hit.size() > kLongestHit) return Log::Warning("Analytics: dropping a hit of ", hit.size(), " characters");
    AnalyticsTracker::Send(hit);
}

// An empty list of types allows every type. A longest of 0 means no limit, and also turns off the
// warning for an empty value.
void AnalyticsClient::AddParameter(Text key, Text value, size_t longest, std::initializer_list<HitType> allowedTypes) {
    if (allowedTypes.size() > 0 && !Contains(allowedTypes, currentHitType)) {
        return Log::Warning("Analytics: '", key, "' does not belong in a hit of type ",
                            At(kHitTypeNames, currentHitType));
    }
    // The limit applies to the escaped text: with escaping on, "Pit stop" counts as the 10
    // characters of "Pit%20stop". The key is inserted as it is.
    const std::string escaped = Escape(value, false);
    builder += fmt::format("&{}={}", key, escaped);
    if (longest == 0 || builder.size() > kLongestHit) return;  // SendHit warns of the whole hit.
    if (escaped.empty()) Log::Warning("Analytics: '", key, "' is empty");
    if (escaped.size() > longest) Log::Warning("Analytics: '", key, "' is longer than ", longest, ": ", escaped);
}

// The name is remembered at once, whether or not the hit is sent later.
void AnalyticsClient::AddScreenName(Text text) {
    currentScreenName = text;
    AddParameter("cd", text, 2048);
}

std::shared_ptr<const WebRequest> AnalyticsClient::CreateRequest(const std::string& postData) const {
    return WebRequest::PostForm(endpoint, postData);
}

// With escaping off and no force, the text goes in unchanged, so values have to arrive already
// encoded.
std::string AnalyticsClient::Escape(Text text, bool force) {
    return force || AnalyticsSettings::get_Instance().escapeValues ? Strings::PercentEncode(text) : std::string(text);
}

// Two decimals with a point, whatever the language: 50 gives 50.00.
std::string AnalyticsClient::FormatCurrency(float amount) {
    return fmt::format("{:.2f}", amount);
}

// The pattern is known only at run time, hence fmt::runtime. A pattern with one placeholder
// ignores the second number.
std::string AnalyticsClient::Indexed(Text pattern, int first, int second) {
    return fmt::format(fmt::runtime(pattern), first, second);
}

}  // namespace undercut
