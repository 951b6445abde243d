#include "model/Errors.h"
#include "records/CustomerStatement.h"
#include "records/PaymentStore.h"
#include "support/RecordsFixture.h"

#include <QTest>

using namespace RecordsSupport;

// A customer's statement on either engine: the opening balance, the orders and payments of the range
// by day with the running balance, the closing balance and the open amount by age.
class TestCustomerStatement : public QObject, private TRecordsFixture {
    Q_OBJECT

    std::unique_ptr<TScriptedMessages> m_messages;
    int m_customer = 0;

    void pay(int sno, const QDate& day, int amount) {
        TPayment payment;
        payment.sno = sno;
        payment.tarih = day;
        payment.tutar = amount;
        PaymentStore::add(payment);
    }

private slots:
    void init() {
        DORAVEL_SKIP_WITHOUT_TEST_SERVER(TTestDatabase::onServer());
        m_messages = std::make_unique<TScriptedMessages>();
        openRecords();
        // Orders of Örnek (grand total, received on the save day, delivery 14 days later):
        // 1: 30.11 1000; 2: 01.12 2000, 500 received; 3: 10.12 500; 4: 11.12 700; 5: a quote of 05.12.
        // Payments of order 1: 200 on 10.12, 100 on 11.12; of order 2: 50 on 30.11.
        m_customer = addCustomer(QStringLiteral("Örnek"));
        const QString name = QStringLiteral("Örnek");
        storeOrder(m_customer, name, QDate(2026, 11, 30), 1000, 900);
        storeOrder(m_customer, name, QDate(2026, 12, 1), 1500, 1900);
        storeOrder(m_customer, name, QDate(2026, 12, 10), 500, 400);
        storeOrder(m_customer, name, QDate(2026, 12, 11), 700, 600);
        storeOrder(m_customer, name, QDate(2026, 12, 5), 200, 200);
        QVERIFY(OrderStore::setState(5, TOrderState::Quote));
        pay(1, QDate(2026, 12, 10), 200);
        pay(1, QDate(2026, 12, 11), 100);
        pay(2, QDate(2026, 11, 30), 50);
        // Another customer's order is in no line.
        storeOrder(addCustomer(QStringLiteral("Başka")), QStringLiteral("Başka"), QDate(2026, 12, 2), 999);
    }
    void cleanup() {
        closeRecords();
        m_messages.reset();
    }

    void statementAroundTheRangesEdges_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<qlonglong>("opening");
        QTest::addColumn<QList<qlonglong>>("balances");
        QTest::addColumn<QList<qlonglong>>("ages");
        const QDate first(2026, 12, 1);
        QTest::newRow("first and last day included")
            << first << QDate(2026, 12, 10) << 950LL << QList<qlonglong>({2950, 2450, 2950, 2750})
            << QList<qlonglong>({2750, 0, 0, 0});
        QTest::newRow("from the first order")
            << QDate(2026, 11, 30) << QDate(2026, 12, 10) << 0LL
            << QList<qlonglong>({1000, 950, 2950, 2450, 2950, 2750}) << QList<qlonglong>({2750, 0, 0, 0});
        QTest::newRow("one day after") << QDate(2026, 12, 11) << QDate(2026, 12, 11) << 2750LL
                                       << QList<qlonglong>({3450, 3350}) << QList<qlonglong>({3350, 0, 0, 0});
        const QList<qlonglong> all = {2950, 2450, 2950, 2750, 3450, 3350};
        QTest::newRow("30 days past the first delivery")
            << first << QDate(2027, 1, 13) << 950LL << all << QList<qlonglong>({3350, 0, 0, 0});
        QTest::newRow("31 days past the first delivery")
            << first << QDate(2027, 1, 14) << 950LL << all << QList<qlonglong>({2650, 700, 0, 0});
        QTest::newRow("60 and 61 days") << first << QDate(2027, 2, 13) << 950LL << all
                                        << QList<qlonglong>({0, 2650, 700, 0});
        QTest::newRow("over 90 days") << first << QDate(2027, 3, 20) << 950LL << all
                                      << QList<qlonglong>({0, 0, 1200, 2150});
    }
    void statementAroundTheRangesEdges() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(qlonglong, opening);
        QFETCH(QList<qlonglong>, balances);
        QFETCH(QList<qlonglong>, ages);
        const TCustomerStatement statement = CustomerStatement::of(m_customer, from, to);
        QCOMPARE(statement.name, QStringLiteral("Örnek"));
        QCOMPARE(statement.opening, opening);
        QList<qlonglong> running;
        qint64 balance = statement.opening;
        for (const TStatementLine& line : statement.lines) {
            QVERIFY(line.tarih >= from && line.tarih <= to);
            balance += line.debit - line.credit;
            QCOMPARE(line.balance, balance);
            running << line.balance;
        }
        QCOMPARE(running, balances);
        QCOMPARE(statement.closing, balances.last());
        QCOMPARE(QList<qlonglong>(statement.ages.begin(), statement.ages.end()), ages);
    }

    // Over every day the statement closes at the customer's balance; the quote's lines are not in it.
    void wholeStatementClosesAtTheBalance() {
        const TCustomerStatement statement = CustomerStatement::of(m_customer, QDate(2000, 1, 1), QDate(2099, 1, 1));
        QCOMPARE(double(statement.closing), CustomerStore::find(m_customer)->bakiye);
        for (const TStatementLine& line : statement.lines)
            QVERIFY(line.sno != 5);
        QCOMPARE(statement.lines.size(), 8);
        QCOMPARE(statement.lines.first().text, QStringLiteral("Sipariş 1 Dolap 30.11"));
    }

    void backwardRangeOrUnknownCustomerIsRefused() {
        QVERIFY(!RunGuarded([&] { CustomerStatement::of(m_customer, QDate(2026, 12, 2), QDate(2026, 12, 1)); }));
        QVERIFY(!RunGuarded([&] { CustomerStatement::of(999, QDate(2026, 12, 1), QDate(2026, 12, 2)); }));
        QCOMPARE(m_messages->shown, QStringList({StatementTexts::badRange, OrderTexts::noCustomer.arg(999)}));
    }
};

QTEST_GUILESS_MAIN(TestCustomerStatement)
#include "tst_customerstatement.moc"
