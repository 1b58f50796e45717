/*
 * Declares the client that writes analytics hits as key and value pairs, along with the short keys
 * and length limits of each parameter. Nearly all adders are thin wrappers that turn their value
 * into text and leave escaping, type checks and warnings to AddParameter. Parameters listed with
 * hit types are accepted only after a BeginHit of such a type, and the rest fit any hit. The Send
 * methods cover common cases, while a hit that needs further parameters is put together from
 * BeginHit, adders and SendHit.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/platform/WebRequest.h"

namespace undercut {

// The numbers serve as indexes into the table of type names, so a new type needs a name at the
// same position. None is the state before the first BeginHit, in which adders tied to a type are
// refused.
enum class HitType {
    PageView = 0,
    ScreenView = 1,
    Event = 2,
    Transaction = 3,
    Item = 4,
    Social = 5,
    Exception = 6,
    Timing = 7,
    None = 8
};

/// Builds analytics hits, one at a time, as form-encoded text: `BeginHit`, any adders, `SendHit`.
class AnalyticsClient {
public:
    using Text = std::string_view;
    // Characters in a whole hit, after escaping and including the shared prefix.
    static constexpr size_t kLongestHit = 8192;
    // Marks an event without a value, which means that -1 itself cannot be sent as one.
    static constexpr int kNoValue = -1;

    // Takes the id unescaped, and picks the endpoint and the first prefix from the settings.
    explicit AnalyticsClient(Text clientId);
    /// Changes the tracking id of the hits that follow, and drops one in progress.
    void RebuildPrefix(Text trackingId);
    // The prefix is a cached copy of the settings, so a changed entry, application name or version
    // takes effect only after this call.
    void RefreshPrefix();

    // Whole hits. An optional text that is empty, and an amount of 0, is left out.
    void SendPageView(Text host, Text path, Text title, Text screenName = {}, Text linkId = {});
    void SendScreenView(Text screenName);
    // The screen name comes from the active scene and not from the last one added.
    void SendEvent(Text category, Text action, Text label = {}, int value = kNoValue, bool withScreen = false);
    void SendTransaction(Text id, Text affiliation, Text currency, float revenue, float shipping, float tax);
    // Giving the id used in SendTransaction ties the item to that transaction.
    void SendItem(Text transactionId, Text name, Text code, int quantity, Text category, Text currency, float price);
    void SendSocial(Text action, Text network, Text target);
    void SendException(Text description, bool fatal);
    void SendTiming(Text category, Text variable, int milliseconds, Text label);

    // Drops a hit that was begun and not sent.
    void BeginHit(HitType type);
    /// Hands the hit to the tracker; one that is too long is dropped with a warning.
    void SendHit();
    /// A parameter that the hit's type does not allow is dropped; one that is empty or too long is sent as it is.
    /// Each gives a warning.
    void AddParameter(Text key, Text value, size_t longest = 0, std::initializer_list<HitType> allowedTypes = {});

    // The hit itself.
    void AddSessionStart() { builder += "&sc=start"; }
    // A fixed text with nothing to escape or check, so it skips AddParameter.
    void AddSessionEnd() { builder += "&sc=end"; }
    // Can only switch the flag on; leaving out the call leaves out the parameter.
    void AddNonInteraction() { AddParameter("ni", "1"); }
    // Also changes what get_CurrentScreenName returns.
    void AddScreenName(Text text);
    // Width 1920 and height 1080 give sr=1920x1080. Digits and an x need no escaping, so this goes
    // straight into the builder.
    void AddScreenResolution(int width, int height) { builder += Indexed("&sr={}x{}", width, height); }
    void AddViewportSize(int width, int height) { builder += Indexed("&vp={}x{}", width, height); }

    // Traffic sources.
    void AddDocumentReferrer(Text text) { AddParameter("dr", text, 2048); }
    // The number is the longest escaped text accepted without a warning; a longer one is not cut.
    void AddCampaignName(Text text) { AddParameter("cn", text, 100); }
    void AddCampaignSource(Text text) { AddParameter("cs", text, 100); }
    void AddCampaignMedium(Text text) { AddParameter("cm", text, 50); }
    void AddCampaignKeyword(Text text) { AddParameter("ck", text, 500); }
    void AddCampaignContent(Text text) { AddParameter("cc", text, 500); }
    void AddCampaignId(Text text) { AddParameter("ci", text, 500); }
    // Without a limit there is no warning for an empty or a long text.
    void AddAdsClickId(Text text) { AddParameter("gclid", text); }
    void AddDisplayAdsId(Text text) { AddParameter("dclid", text); }

    // The system and the application.
    void AddDocumentEncoding(Text text) { AddParameter("de", text); }
    void AddScreenColors(Text text) { AddParameter("sd", text); }
    void AddUserLanguage(Text text) { AddParameter("ul", text); }
    // Writes 0 as well as 1, so "no" differs from not being stated.
    void AddJavaEnabled(bool flag) { AddParameter("je", flag ? "1" : "0"); }
    void AddFlashVersion(Text text) { AddParameter("fl", text); }
    // The prefix already holds a name and version from the settings; this appends to the hit and
    // does not replace them.
    void AddApplicationName(Text text) { AddParameter("an", text, 100); }
    void AddApplicationVersion(Text text) { AddParameter("av", text, 100); }
    void AddApplicationId(Text text) { AddParameter("aid", text, 150); }

    // Content.
    void AddDocumentLocation(Text text) { AddParameter("dl", text, 2048); }
    void AddDocumentHost(Text text) { AddParameter("dh", text, 100); }
    void AddDocumentPath(Text text) { AddParameter("dp", text, 2048); }
    void AddDocumentTitle(Text text) { AddParameter("dt", text, 1500); }
    void AddLinkId(Text text) { AddParameter("linkid", text); }

    // Events.
    void AddEventCategory(Text text) { AddParameter("ec", text, 150, {HitType::Event}); }
    // In a hit of another type this is dropped with a warning, and the rest of the hit still goes
    // out.
    void AddEventAction(Text text) { AddParameter("ea", text, 500, {HitType::Event}); }
    void AddEventLabel(Text text) { AddParameter("el", text, 500, {HitType::Event}); }
    // The text is a temporary that lives until the call ends, which is enough because AddParameter
    // copies it into the builder.
    void AddEventValue(int value) { AddParameter("ev", std::to_string(value), 0, {HitType::Event}); }

    // Commerce.
    void AddTransactionId(Text text) { AddParameter("ti", text, 500, {HitType::Transaction, HitType::Item}); }
    // Accepted for a transaction only, whereas the id and the currency also fit an item.
    void AddTransactionAffiliation(Text text) { AddParameter("ta", text, 500, {HitType::Transaction}); }
    void AddTransactionRevenue(float amount) { AddParameter("tr", FormatCurrency(amount), 0, {HitType::Transaction}); }
    void AddTransactionShipping(float amount) { AddParameter("ts", FormatCurrency(amount), 0, {HitType::Transaction}); }
    void AddTransactionTax(float amount) { AddParameter("tt", FormatCurrency(amount), 0, {HitType::Transaction}); }
    // Not tied to a hit type, unlike the transaction parameters above.
    void AddTransactionCoupon(Text text) { AddParameter("tcc", text); }
    void AddItemName(Text text) { AddParameter("in", text, 500, {HitType::Item}); }
    // Two decimals: 29.9 is written as 29.90.
    void AddItemPrice(float amount) { AddParameter("ip", FormatCurrency(amount), 0, {HitType::Item}); }
    void AddItemQuantity(int value) { AddParameter("iq", std::to_string(value), 0, {HitType::Item}); }
    void AddItemCode(Text text) { AddParameter("ic", text, 500, {HitType::Item}); }
    void AddItemCategory(Text text) { AddParameter("iv", text, 500, {HitType::Item}); }
    void AddCurrencyCode(Text text) { AddParameter("cu", text, 10, {HitType::Transaction, HitType::Item}); }
    // Product and checkout parameters may accompany any type of hit, such as a page view or an
    // event.
    void AddProductAction(Text text) { AddParameter("pa", text); }
    void AddProductActionList(Text text) { AddParameter("pal", text); }
    void AddCheckoutStep(int value) { AddParameter("cos", std::to_string(value)); }
    void AddCheckoutStepOption(Text text) { AddParameter("col", text); }
    void AddPromotionAction(Text text) { AddParameter("promoa", text); }

    // Products and promotions, counted from 1.
    void AddProductSku(int n, Text text) { AddParameter(Indexed("pr{}id", n), text, 500); }
    // The number becomes part of the key: product 1 gives pr1nm. It is not checked, so counting
    // from 1 is up to the caller. Calls with the same number describe the same product.
    void AddProductName(int n, Text text) { AddParameter(Indexed("pr{}nm", n), text, 500); }
    void AddProductBrand(int n, Text text) { AddParameter(Indexed("pr{}br", n), text, 500); }
    void AddProductCategory(int n, Text text) { AddParameter(Indexed("pr{}ca", n), text, 500); }
    void AddProductVariant(int n, Text text) { AddParameter(Indexed("pr{}va", n), text, 500); }
    void AddProductPrice(int n, float amount) { AddParameter(Indexed("pr{}pr", n), FormatCurrency(amount)); }
    void AddProductQuantity(int n, int value) { AddParameter(Indexed("pr{}qt", n), std::to_string(value)); }
    void AddProductCoupon(int n, Text text) { AddParameter(Indexed("pr{}cc", n), text, 500); }
    void AddProductPosition(int n, int value) { AddParameter(Indexed("pr{}ps", n), std::to_string(value)); }
    // The product comes first and the dimension second: 1 and 2 give pr1cd2.
    void AddProductCustomDimension(int n, int m, Text text) { AddParameter(Indexed("pr{}cd{}", n, m), text); }
    // Takes whole numbers only, as does AddCustomMetric.
    void AddProductCustomMetric(int n, int m, int value) {
        AddParameter(Indexed("pr{}cm{}", n, m), std::to_string(value));
    }
    // Promotions are numbered separately from products, with keys such as promo1id.
    void AddPromotionId(int n, Text text) { AddParameter(Indexed("promo{}id", n), text); }
    void AddPromotionName(int n, Text text) { AddParameter(Indexed("promo{}nm", n), text); }
    void AddPromotionCreative(int n, Text text) { AddParameter(Indexed("promo{}cr", n), text); }
    // A free text such as "Top", while a product's position is a number.
    void AddPromotionPosition(int n, Text text) { AddParameter(Indexed("promo{}ps", n), text); }

    // Social interactions.
    void AddSocialNetwork(Text text) { AddParameter("sn", text, 50, {HitType::Social}); }
    void AddSocialAction(Text text) { AddParameter("sa", text, 50, {HitType::Social}); }
    void AddSocialTarget(Text text) { AddParameter("st", text, 2048, {HitType::Social}); }

    // Timing, in milliseconds.
    void AddTimingCategory(Text text) { AddParameter("utc", text, 150, {HitType::Timing}); }
    void AddTimingVariable(Text text) { AddParameter("utv", text, 500, {HitType::Timing}); }
    void AddTimingTime(int value) { AddParameter("utt", std::to_string(value), 0, {HitType::Timing}); }
    void AddTimingLabel(Text text) { AddParameter("utl", text, 500, {HitType::Timing}); }
    // This and the times below add detail to a timing hit and are refused in any other.
    void AddPageLoadTime(int value) { AddParameter("plt", std::to_string(value), 0, {HitType::Timing}); }
    void AddDnsTime(int value) { AddParameter("dns", std::to_string(value), 0, {HitType::Timing}); }
    void AddPageDownloadTime(int value) { AddParameter("pdt", std::to_string(value), 0, {HitType::Timing}); }
    void AddRedirectResponseTime(int value) { AddParameter("rrt", std::to_string(value), 0, {HitType::Timing}); }
    void AddTcpConnectTime(int value) { AddParameter("tcp", std::to_string(value), 0, {HitType::Timing}); }
    void AddServerResponseTime(int value) { AddParameter("srt", std::to_string(value), 0, {HitType::Timing}); }

    // Exceptions, custom values and experiments.
    void AddExceptionDescription(Text text) { AddParameter("exd", text, 150, {HitType::Exception}); }
    // Can state 0 explicitly, which SendException never does.
    void AddExceptionFatal(bool flag) { AddParameter("exf", flag ? "1" : "0", 0, {HitType::Exception}); }
    // Warns above 150 characters; the custom dimension of a product has no such limit.
    void AddCustomDimension(int n, Text text) { AddParameter(Indexed("cd{}", n), text, 150); }
    void AddCustomMetric(int n, int value) { AddParameter(Indexed("cm{}", n), std::to_string(value)); }
    void AddExperimentId(Text text) { AddParameter("xid", text, 40); }
    void AddExperimentVariant(Text text) { AddParameter("xvar", text); }

    /// Posts a finished text to the endpoint.
    std::shared_ptr<const WebRequest> CreateRequest(const std::string& postData) const;
    // Empty if the settings name none or the constructor turned it down.
    const std::string& get_Endpoint() const { return endpoint; }
    // The last name passed to AddScreenName by any hit, and empty before the first.
    const std::string& get_CurrentScreenName() const { return currentScreenName; }

    /// Unless forced, only while the settings ask for it.
    static std::string Escape(Text text, bool force);
    static std::string FormatCurrency(float amount);

private:
    static std::string Indexed(Text pattern, int first, int second = 0);

    // Already escaped, so it must not be escaped again.
    std::string clientId;
    std::string endpoint;
    // The start of every hit: protocol version, tracking id, client id, application name and
    // version.
    std::string prefix;
    // The hit in progress, without its closing random number.
    std::string builder;
    std::string currentScreenName;
    HitType currentHitType = HitType::None;
};

}  // namespace undercut
