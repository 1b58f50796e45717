#pragma once

#include <functional>

namespace undercut {

class Driver;
class StaffMember;
struct ContractTerms;

/// The player's decisions about who works for the team, each with its price and its news. A request takes effect only
/// once the player confirms the payment. `onRead` runs when the post about the change is closed.
namespace PlayerTransfers {

using Callback = std::function<void()>;

// Who is replaced unless the player chooses otherwise; the first of equals.
int GetWeakestSeat();
int GetWeakestStaffSlot();

void RequestRelease(Driver& driver, Callback onReleased, Callback onRead);
void RequestRelease(StaffMember& member);
void RequestRenewal(Driver& driver, const ContractTerms& terms, Callback onRenewed, Callback onCancelled);
void RequestSigning(Driver& newcomer, Driver& outgoing, const ContractTerms& terms, Callback onSigned, Callback onRead);

// A graduate of the academy asks for a seat on fixed terms, and no money changes hands.
ContractTerms OpenApproach(Driver& graduate);
void AcceptApproach(Driver& graduate, Driver& outgoing, const ContractTerms& terms, Callback onRead);
void DeclineApproach(Driver& graduate, Callback onRead);

}  // namespace PlayerTransfers

}  // namespace undercut
