#pragma once

#include <QString>
#include <QStringList>

// Where an order stands, from quote to delivery. The database stores the stable code; windows and
// printouts show the name.
enum class TOrderState { Quote, Confirmed, InProduction, Ready, Delivered, Cancelled };

namespace OrderState {

// Every state in its working order.
inline constexpr TOrderState all[] = {TOrderState::Quote, TOrderState::Confirmed, TOrderState::InProduction,
                                      TOrderState::Ready, TOrderState::Delivered, TOrderState::Cancelled};

// "teklif", "onay", "uretim", "hazir", "teslim", "iptal".
QString code(TOrderState state);
// "Teklif", "Onaylandı", "Üretimde", "Hazır", "Teslim Edildi", "İptal".
QString name(TOrderState state);
// The state of a stored code; an unknown or empty code reads as Onaylandı (what every order was before
// orders had states).
TOrderState fromCode(const QString& code);

// A quote is not owed until it is confirmed, a cancelled order no longer is: only the other states'
// kalan is in the customer's balance.
inline bool counts(TOrderState state) {
    return state != TOrderState::Quote && state != TOrderState::Cancelled;
}

// Late once its delivery day has passed, unless it was delivered or cancelled.
inline bool awaitsDelivery(TOrderState state) {
    return state != TOrderState::Delivered && state != TOrderState::Cancelled;
}

// The codes of the states that do not count, for statements that sum balances.
QStringList notCountingCodes();

} // namespace OrderState
