#include "records/PaymentStore.h"

#include "model/Errors.h"
#include "records/OrderDatabase.h"
#include "records/OrderSchema.h"
#include "records/OrderState.h"
#include "records/OrderStore.h"

#include <QVariant>

#include <limits>

namespace {

void check(const TPayment& payment) {
    if (!payment.tarih.isValid()) throw DoravelError(PaymentTexts::badDate);
    if (!PaymentStore::kindCodes().contains(payment.sekil))
        throw DoravelError(PaymentTexts::badKind.arg(payment.sekil));
}

TPayment paymentOf(const QSqlQuery& query) {
    TPayment p;
    p.odemeno = query.value(0).toInt();
    p.sno = query.value(1).toInt();
    p.tarih = OrderSchema::readDate(query.value(2));
    p.tutar = query.value(3).toInt();
    p.sekil = query.value(4).toString();
    p.aciklama = query.value(5).toString();
    return p;
}

// The order a stored payment belongs to, 0 when there is no such payment.
int orderOfPayment(int odemeno) {
    QSqlQuery query = OrderDatabase::prepare(QStringLiteral("SELECT sno FROM odeme WHERE odemeno = ?"));
    query.addBindValue(odemeno);
    OrderDatabase::exec(query);
    return query.next() ? query.value(0).toInt() : 0;
}

void announcePaymentChange(TWriteTransaction& transaction) {
    transaction.announce(OrderDatabase::ordersChannel);
    transaction.announce(OrderDatabase::customersChannel);
}

} // namespace

namespace PaymentStore {

QStringList kindCodes() {
    return {QStringLiteral("nakit"), QStringLiteral("kart"), QStringLiteral("havale"), QStringLiteral("cek")};
}

QStringList kindNames() {
    return {QStringLiteral("Nakit"), QStringLiteral("Kart"), QStringLiteral("Havale"), QStringLiteral("Çek")};
}

QString kindName(const QString& code) {
    const int index = kindCodes().indexOf(code);
    return index < 0 ? code : kindNames().at(index);
}

QList<TPayment> ofOrder(int sno) {
    QSqlQuery query = OrderDatabase::prepare(QStringLiteral(
        "SELECT odemeno, sno, tarih, tutar, sekil, aciklama FROM odeme WHERE sno = ? ORDER BY tarih, odemeno"));
    query.addBindValue(sno);
    OrderDatabase::exec(query);
    QList<TPayment> payments;
    while (query.next())
        payments << paymentOf(query);
    return payments;
}

void insertWithinTransaction(TPayment& payment) {
    check(payment);
    QSqlQuery next = OrderDatabase::prepare(QStringLiteral("SELECT MAX(odemeno) FROM odeme"));
    OrderDatabase::exec(next);
    payment.odemeno = next.next() ? next.value(0).toInt() + 1 : 1;
    next.finish();
    QSqlQuery query = OrderDatabase::prepare(
        QStringLiteral("INSERT INTO odeme (odemeno, sno, tarih, tutar, sekil, aciklama) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(payment.odemeno);
    query.addBindValue(payment.sno);
    query.addBindValue(OrderSchema::storedDate(payment.tarih));
    query.addBindValue(payment.tutar);
    query.addBindValue(payment.sekil);
    query.addBindValue(OrderSchema::storedText(payment.aciklama));
    OrderDatabase::exec(query);
}

void settleWithinTransaction(int sno) {
    QSqlQuery stored = OrderDatabase::prepare(QStringLiteral(
        "SELECT musterino, durum, geneltoplam, kalan, (SELECT COALESCE(SUM(tutar), 0) FROM odeme WHERE odeme.sno = "
        "siparis.sno) FROM siparis WHERE sno = ?"));
    stored.addBindValue(sno);
    OrderDatabase::exec(stored);
    if (!stored.next()) throw DoravelError(PaymentTexts::noOrder.arg(sno));
    const int customer = stored.value(0).toInt();
    const TOrderState state = OrderState::fromCode(stored.value(1).toString());
    const qint64 total = stored.value(2).toLongLong();
    const qint64 oldKalan = stored.value(3).toLongLong();
    const qint64 received = stored.value(4).toLongLong();
    stored.finish();
    const qint64 kalan = total - received;
    // The stored amounts are whole numbers of the int range; a sum beyond it would be stored wrong.
    constexpr qint64 largest = std::numeric_limits<int>::max();
    if (received > largest || received < -largest || kalan > largest || kalan < -largest)
        throw DoravelError(QStringLiteral("Tutar çok büyük."));
    QSqlQuery order = OrderDatabase::prepare(QStringLiteral("UPDATE siparis SET alinan = ?, kalan = ? WHERE sno = ?"));
    order.addBindValue(int(received));
    order.addBindValue(int(kalan));
    order.addBindValue(sno);
    OrderDatabase::exec(order);
    if (OrderState::counts(state) && kalan != oldKalan)
        OrderStore::changeBalanceWithinTransaction(customer, kalan - oldKalan);
}

void removeAllWithinTransaction(int sno) {
    QSqlQuery query = OrderDatabase::prepare(QStringLiteral("DELETE FROM odeme WHERE sno = ?"));
    query.addBindValue(sno);
    OrderDatabase::exec(query);
}

int add(TPayment& payment) {
    TWriteTransaction transaction;
    if (!OrderStore::existsWithinTransaction(payment.sno)) throw DoravelError(PaymentTexts::noOrder.arg(payment.sno));
    insertWithinTransaction(payment);
    settleWithinTransaction(payment.sno);
    announcePaymentChange(transaction);
    transaction.commit();
    return payment.odemeno;
}

void update(const TPayment& payment) {
    check(payment);
    TWriteTransaction transaction;
    const int sno = orderOfPayment(payment.odemeno);
    if (sno == 0) throw DoravelError(PaymentTexts::noPayment.arg(payment.odemeno));
    QSqlQuery query = OrderDatabase::prepare(
        QStringLiteral("UPDATE odeme SET tarih = ?, tutar = ?, sekil = ?, aciklama = ? WHERE odemeno = ?"));
    query.addBindValue(OrderSchema::storedDate(payment.tarih));
    query.addBindValue(payment.tutar);
    query.addBindValue(payment.sekil);
    query.addBindValue(OrderSchema::storedText(payment.aciklama));
    query.addBindValue(payment.odemeno);
    OrderDatabase::exec(query);
    settleWithinTransaction(sno);
    announcePaymentChange(transaction);
    transaction.commit();
}

bool remove(int odemeno) {
    TWriteTransaction transaction;
    const int sno = orderOfPayment(odemeno);
    if (sno == 0) return false;
    QSqlQuery query = OrderDatabase::prepare(QStringLiteral("DELETE FROM odeme WHERE odemeno = ?"));
    query.addBindValue(odemeno);
    OrderDatabase::exec(query);
    settleWithinTransaction(sno);
    announcePaymentChange(transaction);
    transaction.commit();
    return true;
}

} // namespace PaymentStore
