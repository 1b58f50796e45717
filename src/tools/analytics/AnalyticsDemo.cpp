/*
 * Sends sample hits through the tracker's shared client, either one at a time from named handlers
 * or as a whole series from SendExampleHits. Helpers that start with Begin leave a hit open so
 * that the caller can add to it, and SendHit must follow before the next hit begins, or the open
 * one is lost. The other helpers send what they build.
 */
#include "tools/analytics/AnalyticsDemo.h"

#include "engine/Ui.h"
#include "tools/analytics/AnalyticsTracker.h"

namespace undercut {

namespace {

constexpr const char* kHost = "example.org";
constexpr const char* kOrder = "T1";

// Asks the tracker each time, so no reference to a client is kept here.
AnalyticsClient& Hits() {
    return AnalyticsTracker::get_Client();
}

// Leaves the page view open, unlike SendPageView, which sends it at once and leaves no room for
// product or promotion parameters.
void BeginPageView(std::string_view path) {
    Hits().BeginHit(HitType::PageView);
    Hits().AddDocumentHost(kHost);
    Hits().AddDocumentPath(path);
    Hits().AddDocumentTitle("Team shop");
}

void BeginShopEvent(std::string_view action) {
    Hits().BeginHit(HitType::Event);
    Hits().AddEventCategory("Shop");
    Hits().AddEventAction(action);
}

// The step is written as the product action, "purchase" or "checkout". Callers add what differs
// between the two and then send.
void BeginOrder(std::string_view step) {
    BeginPageView("/order");
    Hits().AddTransactionId(kOrder);
    Hits().AddTransactionAffiliation("Paddock");
    Hits().AddTransactionRevenue(37.39f);
    Hits().AddTransactionTax(2.85f);
    Hits().AddTransactionShipping(5.34f);
    Hits().AddTransactionCoupon("POLE");
    Hits().AddProductAction(step);
    Hits().AddProductSku(1, "CAP1");
    Hits().AddProductName(1, "Team cap");
    Hits().AddProductCategory(1, "Clothing");
    Hits().AddProductBrand(1, "Undercut");
    Hits().AddProductVariant(1, "Yellow");
}

void BeginRefund() {
    BeginShopEvent("Refund");
    Hits().AddNonInteraction();
    Hits().AddTransactionId(kOrder);
    Hits().AddProductAction("refund");
}

// Completes a hit that the caller has begun, so the same promotion can go with a page view or a
// click.
void SendWithPromotion() {
    Hits().AddPromotionId(1, "P1");
    Hits().AddPromotionName(1, "Season opener");
    Hits().AddPromotionCreative(1, "Banner");
    Hits().AddPromotionPosition(1, "Top");
    Hits().SendHit();
}

void SendShopExamples() {
    BeginOrder("purchase");
    Hits().AddProductPosition(1, 1);
    Hits().SendHit();

    BeginRefund();
    Hits().SendHit();
    // Begun afresh because SendHit emptied the buffer. The first refund names no product; this one
    // names a single cap.
    BeginRefund();
    Hits().AddProductSku(1, "CAP1");
    Hits().AddProductQuantity(1, 1);
    Hits().SendHit();

    BeginOrder("checkout");
    Hits().AddProductPrice(1, 29.9f);
    Hits().AddProductQuantity(1, 1);
    Hits().AddCheckoutStep(1);
    Hits().AddCheckoutStepOption("Card");
    Hits().SendHit();
    // The chosen option is an event of its own, at step 2, after the page view for step 1.
    BeginShopEvent("Option");
    Hits().AddProductAction("checkout_option");
    Hits().AddCheckoutStep(2);
    Hits().AddCheckoutStepOption("Courier");
    Hits().SendHit();

    BeginPageView("/offers");
    SendWithPromotion();
    BeginShopEvent("Click");
    Hits().AddEventLabel("Season opener");
    Hits().AddPromotionAction("click");
    SendWithPromotion();
}

// Spelled out with adders because SendTiming sends right after the label, before the network times
// could be added.
void SendDetailedTiming() {
    Hits().BeginHit(HitType::Timing);
    Hits().AddTimingCategory("Loading");
    Hits().AddTimingVariable("Track");
    Hits().AddTimingTime(5000);
    Hits().AddTimingLabel("Cold");
    Hits().AddDnsTime(100);
    Hits().AddPageDownloadTime(20);
    Hits().AddRedirectResponseTime(32);
    Hits().AddTcpConnectTime(56);
    Hits().AddServerResponseTime(12);
    Hits().SendHit();
}

void SendSamplePageView() {
    Hits().SendPageView(kHost, "/home", "Home");
}
// The 300 is the event's value. No screen name is added, as withScreen keeps its default.
void SendSampleEvent() {
    Hits().SendEvent("Race", "Pit stop", "Soft tyres", 300);
}
void SendSampleTransaction() {
    Hits().SendTransaction(kOrder, "Paddock", "EUR", 50, 32, 12);
}
// Uses the order id of SendSampleTransaction, so both hits refer to one transaction.
void SendSampleItem() {
    Hits().SendItem(kOrder, "Team cap", "CAP1", 2, "Clothing", "EUR", 300);
}
void SendSampleSocial() {
    Hits().SendSocial("share", "feed", "/home");
}
void SendSampleException() {
    Hits().SendException("Gearbox failure", true);
}

}  // namespace

REGISTER_BEHAVIOUR(AnalyticsDemo);

// The handler for timing sends the short form, and the screen view is sent only from here, not by
// SendExampleHits.
void AnalyticsDemo::Wire(Fields& fields) {
    fields.On("PageView", SendSamplePageView);
    fields.On("Event", SendSampleEvent);
    fields.On("Transaction", SendSampleTransaction);
    fields.On("Item", SendSampleItem);
    fields.On("Social", SendSampleSocial);
    fields.On("Exception", SendSampleException);
    fields.On("Timing", [] { Hits().SendTiming("Loading", "Track", 5000, "Cold"); });
    fields.On("ScreenView", [] { Hits().SendScreenView("Demo"); });
}

void AnalyticsDemo::Start() {
    AnalyticsTracker::EnsureInstance();
}

void AnalyticsDemo::SendExampleHits() {
    SendSamplePageView();
    SendSampleEvent();
    SendShopExamples();
    SendSampleTransaction();
    SendSampleItem();
    SendSampleSocial();
    SendSampleException();
    SendDetailedTiming();
    SendSamplePageView();

    // Repeats the sample page view with raw keys. No limits are passed, so AddParameter gives no
    // warning about empty or long values.
    Hits().BeginHit(HitType::PageView);
    Hits().AddParameter("dh", kHost);
    Hits().AddParameter("dp", "/home");
    Hits().AddParameter("dt", "Home");
    Hits().SendHit();
}

}  // namespace undercut
