#include "records/CustomerStatement.h"

#include "model/Errors.h"
#include "records/CustomerStore.h"
#include "records/OrderDatabase.h"
#include "records/OrderSchema.h"
#include "records/OrderState.h"
#include "records/OrderStore.h"
#include "records/PaymentStore.h"

#include <QHash>
#include <QVariant>

#include <algorithm>

namespace {

struct TOpenOrder {
    QDate due;
    qint64 open = 0;
};

void bindCustomerAndStates(QSqlQuery& query, int mno) {
    query.addBindValue(mno);
    for (const QString& code : OrderState::notCountingCodes())
        query.addBindValue(code);
}

int ageBucket(const QDate& due, const QDate& at) {
    const qint64 days = due.isValid() ? due.daysTo(at) : 0;
    return days <= 30 ? 0 : days <= 60 ? 1 : days <= 90 ? 2 : 3;
}

} // namespace

namespace CustomerStatement {

TCustomerStatement of(int mno, const QDate& from, const QDate& to) {
    if (!from.isValid() || !to.isValid() || to < from) throw DoravelError(StatementTexts::badRange);
    const std::optional<TCustomer> customer = CustomerStore::find(mno);
    if (!customer) throw DoravelError(OrderTexts::noCustomer.arg(mno));
    TCustomerStatement statement;
    statement.mno = mno;
    statement.name = customer->name;
    statement.from = from;
    statement.to = to;

    QList<TStatementLine> entries;
    QHash<int, TOpenOrder> open; // orders saved by the range's end
    QSqlQuery orders = OrderDatabase::prepare(
        QStringLiteral("SELECT sno, siparisadi, starih, Teslimtarihi, geneltoplam FROM siparis WHERE musterino = ? "
                       "AND durum NOT IN (?, ?)"));
    orders.setForwardOnly(true);
    bindCustomerAndStates(orders, mno);
    OrderDatabase::exec(orders);
    while (orders.next()) {
        TStatementLine line;
        line.sno = orders.value(0).toInt();
        line.tarih = OrderSchema::readDate(orders.value(2));
        line.text = StatementTexts::orderLine.arg(line.sno).arg(orders.value(1).toString());
        line.debit = orders.value(4).toLongLong();
        entries << line;
        if (line.tarih <= to) {
            const QDate due = OrderSchema::readDate(orders.value(3));
            open.insert(line.sno, {due.isValid() ? due : line.tarih, line.debit});
        }
    }
    QSqlQuery payments = OrderDatabase::prepare(
        QStringLiteral("SELECT o.sno, o.tarih, o.tutar, o.sekil, o.aciklama FROM odeme o, siparis s WHERE o.sno = "
                       "s.sno AND s.musterino = ? AND s.durum NOT IN (?, ?)"));
    payments.setForwardOnly(true);
    bindCustomerAndStates(payments, mno);
    OrderDatabase::exec(payments);
    while (payments.next()) {
        TStatementLine line;
        line.payment = true;
        line.sno = payments.value(0).toInt();
        line.tarih = OrderSchema::readDate(payments.value(1));
        line.credit = payments.value(2).toLongLong();
        line.text = StatementTexts::paymentLine.arg(PaymentStore::kindName(payments.value(3).toString()))
                        .arg(line.sno)
                        .arg(payments.value(4).toString())
                        .trimmed();
        entries << line;
        auto order = open.find(line.sno);
        if (line.tarih <= to && order != open.end()) order->open -= line.credit;
    }
    // By day; on one day the orders before the payments, each by order number.
    std::sort(entries.begin(), entries.end(), [](const TStatementLine& a, const TStatementLine& b) {
        if (a.tarih != b.tarih) return a.tarih < b.tarih;
        if (a.payment != b.payment) return !a.payment;
        return a.sno < b.sno;
    });
    qint64 balance = 0;
    for (TStatementLine& line : entries) {
        if (line.tarih > to) break;
        balance += line.debit - line.credit;
        line.balance = balance;
        if (line.tarih < from)
            statement.opening = balance;
        else
            statement.lines << line;
    }
    statement.closing = balance;
    // A payment recorded before its order's save day (the order re-saved later) still lowers what is open.
    for (const TOpenOrder& order : open)
        statement.ages[size_t(ageBucket(order.due, to))] += order.open;
    const qint64 aged = statement.ages[0] + statement.ages[1] + statement.ages[2] + statement.ages[3];
    // Payments of orders saved after the range's end are not in `open`: they stay in the newest bucket.
    statement.ages[0] += statement.closing - aged;
    return statement;
}

} // namespace CustomerStatement
