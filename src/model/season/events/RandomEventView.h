#pragma once

#include <memory>
#include <optional>

namespace undercut {

class CarPart;
class Driver;
class RandomEventDefinition;

/// What random events and text conditions need of the screens. The client provides it as a service.
class RandomEventView {
public:
    virtual ~RandomEventView() = default;

    /// Opens the popup, which answers with the event's `ApplyEffects` and then the manager's `OnEventAnswered`.
    virtual void ShowEvent(RandomEventDefinition& event) = 0;
    /// Redraws the hub if it is showing, since an answer may have changed what it shows.
    virtual void RefreshHub() = 0;
    /// Shows the part fitting screen with the part as its candidate.
    virtual void OpenPartFitting(std::shared_ptr<CarPart> part) = 0;

    /// Whether the part fitting screen offers the driver a worse part; empty while another screen is showing.
    virtual std::optional<bool> IsCandidateWorseForDriver(const Driver& driver) const = 0;
    virtual bool IsContractOfferShowing() const = 0;
};

}  // namespace undercut
