#include "records/OrderState.h"

namespace OrderState {

QString code(TOrderState state) {
    switch (state) {
    case TOrderState::Quote:
        return QStringLiteral("teklif");
    case TOrderState::Confirmed:
        return QStringLiteral("onay");
    case TOrderState::InProduction:
        return QStringLiteral("uretim");
    case TOrderState::Ready:
        return QStringLiteral("hazir");
    case TOrderState::Delivered:
        return QStringLiteral("teslim");
    case TOrderState::Cancelled:
        return QStringLiteral("iptal");
    }
    return QStringLiteral("onay");
}

QString name(TOrderState state) {
    switch (state) {
    case TOrderState::Quote:
        return QStringLiteral("Teklif");
    case TOrderState::Confirmed:
        return QStringLiteral("Onaylandı");
    case TOrderState::InProduction:
        return QStringLiteral("Üretimde");
    case TOrderState::Ready:
        return QStringLiteral("Hazır");
    case TOrderState::Delivered:
        return QStringLiteral("Teslim Edildi");
    case TOrderState::Cancelled:
        return QStringLiteral("İptal");
    }
    return QStringLiteral("Onaylandı");
}

TOrderState fromCode(const QString& stored) {
    for (TOrderState state : all)
        if (code(state) == stored) return state;
    return TOrderState::Confirmed;
}

QStringList notCountingCodes() {
    return {code(TOrderState::Quote), code(TOrderState::Cancelled)};
}

} // namespace OrderState
