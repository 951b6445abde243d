#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// One line of a customer statement: an order (debit, its grand total on its save day) or a payment
// (credit, on its day), with the balance after it.
struct TStatementLine {
    QDate tarih;
    int sno = 0;
    bool payment = false;
    QString text;
    qint64 debit = 0;
    qint64 credit = 0;
    qint64 balance = 0;
};

// What a customer owed at the start of a range, every order and payment of the range by day with the
// running balance, what was owed at its end, and that closing amount split by the age of each order's
// open amount since its delivery day (0–30, 31–60, 61–90, over 90 days at the range's end; an order
// not yet due is in the first). Only counting orders (neither quotes nor cancelled) and their payments
// are in it, so a statement over every day closes at the customer's Bakiye.
struct TCustomerStatement {
    int mno = 0;
    QString name;
    QDate from;
    QDate to;
    qint64 opening = 0;
    QList<TStatementLine> lines;
    qint64 closing = 0;
    std::array<qint64, 4> ages{};
};

namespace CustomerStatement {

// The statement of customer `mno` from `from` to `to`, both days included. An unknown customer or a
// range that ends before it starts raises DoravelError.
TCustomerStatement of(int mno, const QDate& from, const QDate& to);

// "0-30", "31-60", "61-90", "90+" day captions of the ages.
inline const std::array<QString, 4> ageCaptions = {QStringLiteral("0-30 Gün"), QStringLiteral("31-60 Gün"),
                                                   QStringLiteral("61-90 Gün"), QStringLiteral("90 Günden Fazla")};

} // namespace CustomerStatement

namespace StatementTexts {
inline const QString badRange = QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
inline const QString orderLine = QStringLiteral("Sipariş %1 %2");
inline const QString paymentLine = QStringLiteral("Ödeme (%1) sipariş %2 %3");
} // namespace StatementTexts
