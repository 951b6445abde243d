#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One dated payment of an order; a negative amount is a refund.
struct TPayment {
    int odemeno = 0;
    int sno = 0;
    QDate tarih;
    int tutar = 0;
    QString sekil = QStringLiteral("nakit");
    QString aciklama;
};

// The payments of orders. An order's alinan is always the sum of its payments and its kalan is
// geneltoplam − alinan; the customer's Bakiye follows in the same transaction when the order counts.
namespace PaymentStore {

// How a payment was made: the stored codes and the names shown for them, in the same order.
QStringList kindCodes();
QStringList kindNames();
QString kindName(const QString& code);

// An order's payments by day, then by number.
QList<TPayment> ofOrder(int sno);

// Each is one write transaction; the payment is checked first (a known order, a valid day, a known
// kind) and refused with DoravelError otherwise.
int add(TPayment& payment);
void update(const TPayment& payment);
bool remove(int odemeno);

// Inside a write transaction only (the order store's save and removal use them).
// Records a payment of an order that exists.
void insertWithinTransaction(TPayment& payment);
// Makes the order's alinan the sum of its payments and kalan geneltoplam − alinan, and moves the
// customer's balance by the change of kalan when the order counts.
void settleWithinTransaction(int sno);
// Removes every payment of an order.
void removeAllWithinTransaction(int sno);

} // namespace PaymentStore

namespace PaymentTexts {
inline const QString noOrder = QStringLiteral("Sipariş bulunamadı: %1");
inline const QString noPayment = QStringLiteral("Ödeme bulunamadı: %1");
inline const QString badDate = QStringLiteral("Ödeme tarihi geçerli değil.");
inline const QString badKind = QStringLiteral("Ödeme şekli geçerli değil: %1");
} // namespace PaymentTexts
