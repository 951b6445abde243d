#include "model/Errors.h"
#include "records/PaymentStore.h"
#include "session/OrderSave.h"
#include "support/RecordsFixture.h"

#include <QTest>

using namespace RecordsSupport;

// Order states and dated payments on either engine: whatever sequence of saves, payments, state changes
// and removals, an order's alinan is the sum of its payments, its kalan geneltoplam − alinan, and the
// customer's Bakiye the sum of kalan over its counting orders.
class TestOrderPayments : public QObject, private TRecordsFixture {
    Q_OBJECT

    std::unique_ptr<TScriptedMessages> m_messages;
    int m_customer = 0;

    TOrderSave& form() { return m_session->orderSave; }

    // The save dialog's "Kaydet" with a grand total and an amount received; a new order as a quote when asked.
    void save(const QString& total, const QString& received, bool quote = false) {
        ShowSaveDialog(form(), m_session->project);
        for (int i = 0; i < form().customers.size(); ++i)
            if (form().customers[i].mno == m_customer) ChooseCustomer(form(), i);
        form().orderAmount = total;
        OrderAmountChanged(form());
        form().received = received;
        ReceivedChanged(form());
        form().quote = quote;
        QVERIFY(SaveOrder(m_session->project, form()));
        m_session->project.kayitkontrol = QStringLiteral("eski");
    }

    int order() const { return m_session->project.sno.toInt(); }

    // One step of a sequence: "save G R", "quote G R", "resave G R", "pay A", "edit I A", "drop I",
    // "state CODE", "delete" (I the payment's place in the order's list).
    void step(const QString& text) {
        const QStringList words = text.split(QLatin1Char(' '));
        const QString& verb = words[0];
        if (verb == QLatin1String("save") || verb == QLatin1String("quote")) {
            m_session->project.kayitkontrol = QStringLiteral("yeni");
            save(words[1], words[2], verb == QLatin1String("quote"));
        } else if (verb == QLatin1String("resave")) {
            save(words[1], words[2]);
        } else if (verb == QLatin1String("pay")) {
            TPayment payment;
            payment.sno = order();
            payment.tarih = QDate(2026, 12, 11);
            payment.tutar = words[1].toInt();
            payment.sekil = QStringLiteral("havale");
            PaymentStore::add(payment);
        } else if (verb == QLatin1String("edit")) {
            TPayment payment = PaymentStore::ofOrder(order()).at(words[1].toInt());
            payment.tutar = words[2].toInt();
            payment.sekil = QStringLiteral("cek");
            PaymentStore::update(payment);
        } else if (verb == QLatin1String("drop")) {
            QVERIFY(PaymentStore::remove(PaymentStore::ofOrder(order()).at(words[1].toInt()).odemeno));
        } else if (verb == QLatin1String("state")) {
            QVERIFY(OrderStore::setState(order(), OrderState::fromCode(words[1])));
        } else if (verb == QLatin1String("delete")) {
            QVERIFY(OrderStore::deleteOrder(order()));
        } else {
            QFAIL(qPrintable(text));
        }
    }

private slots:
    void init() {
        DORAVEL_SKIP_WITHOUT_TEST_SERVER(TTestDatabase::onServer());
        m_messages = std::make_unique<TScriptedMessages>();
        openRecords();
        m_session->project = designedProject();
        m_customer = addCustomer(QStringLiteral("Örnek"));
        // Another order of the customer, so that a balance is never just one order's.
        storeOrder(m_customer, QStringLiteral("Örnek"), QDate(2026, 12, 1), 50);
    }
    void cleanup() {
        closeRecords();
        m_messages.reset();
    }

    void amountsFollowPaymentsAndBalancesFollowStates_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<double>("balance");
        QTest::addColumn<int>("received"); // of the order at the end, −1 when it was deleted
        QTest::addColumn<int>("payments");
        QTest::newRow("save without receipt") << "save 1000 0" << 1050.0 << 0 << 0;
        QTest::newRow("save with receipt") << "save 1000 300" << 750.0 << 300 << 1;
        QTest::newRow("re-save with more received") << "save 1000 300;resave 1000 500" << 550.0 << 500 << 2;
        QTest::newRow("re-save with a refund") << "save 1000 300;resave 1200 100" << 1150.0 << 100 << 2;
        QTest::newRow("re-save with the same received") << "save 1000 300;resave 900 300" << 650.0 << 300 << 1;
        QTest::newRow("payments added, edited, deleted")
            << "save 1000 300;pay 200;pay 100;edit 1 50;drop 0" << 900.0 << 150 << 2;
        QTest::newRow("re-save after payments") << "save 1000 0;pay 400;resave 1000 600" << 450.0 << 600 << 2;
        QTest::newRow("quote does not count") << "quote 1000 100" << 50.0 << 100 << 1;
        QTest::newRow("quote confirmed") << "quote 1000 100;state onay" << 950.0 << 100 << 1;
        QTest::newRow("to quote and back") << "save 1000 100;state teklif;pay 100;state uretim" << 850.0 << 200 << 2;
        QTest::newRow("payment on a quote") << "quote 1000 0;pay 300" << 50.0 << 300 << 1;
        QTest::newRow("cancelled") << "save 1000 100;state hazir;state iptal" << 50.0 << 100 << 1;
        QTest::newRow("delivered counts") << "save 1000 100;state teslim" << 950.0 << 100 << 1;
        QTest::newRow("deleted") << "save 1000 300;pay 100;delete" << 50.0 << -1 << 0;
        QTest::newRow("cancelled deleted") << "save 1000 300;state iptal;delete" << 50.0 << -1 << 0;
    }
    void amountsFollowPaymentsAndBalancesFollowStates() {
        QFETCH(QString, steps);
        QFETCH(double, balance);
        QFETCH(int, received);
        QFETCH(int, payments);
        for (const QString& text : steps.split(QLatin1Char(';'))) {
            step(text);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(amountMismatches(), QStringList());
            QCOMPARE(balanceMismatches(), QStringList());
        }
        QCOMPARE(CustomerStore::find(m_customer)->bakiye, balance);
        const std::optional<TOrderRecord> stored = OrderStore::readOrder(order());
        QCOMPARE(stored ? stored->alinan : -1, received);
        QCOMPARE(PaymentStore::ofOrder(order()).size(), payments);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM odeme WHERE sno NOT IN (SELECT sno FROM siparis)")), 0);
    }

    // A received amount is a payment of the save day; a re-save's change one more of its own day.
    void receivedAmountsArePaymentsOfTheSaveDay() {
        save(QStringLiteral("1000"), QStringLiteral("300"));
        Clock::setFixedToday(QDate(2026, 12, 20));
        save(QStringLiteral("1000"), QStringLiteral("250"));
        const QList<TPayment> list = PaymentStore::ofOrder(order());
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].tarih, QDate(2026, 12, 10));
        QCOMPARE(list[0].tutar, 300);
        QCOMPARE(list[1].tarih, QDate(2026, 12, 20));
        QCOMPARE(list[1].tutar, -50);
        QCOMPARE(list[1].sekil, QStringLiteral("nakit"));
        QCOMPARE(OrderState::code(OrderStore::readOrder(order())->durum), QStringLiteral("onay"));
    }

    // A re-save keeps the state the order has.
    void reSaveKeepsTheOrdersState() {
        save(QStringLiteral("1000"), QStringLiteral("0"), true);
        QVERIFY(OrderStore::setState(order(), TOrderState::Ready));
        save(QStringLiteral("1200"), QStringLiteral("0"), true);
        QCOMPARE(OrderStore::readOrder(order())->durum, TOrderState::Ready);
        QCOMPARE(CustomerStore::find(m_customer)->bakiye, 1250.0);
    }

    // A payment without a valid day, of an unknown kind or of no order changes nothing.
    void badPaymentsAreRefusedAndChangeNothing_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ofAnOrder");
        QTest::newRow("no day") << QDate() << QStringLiteral("nakit") << true;
        QTest::newRow("unknown kind") << QDate(2026, 12, 10) << QStringLiteral("senet") << true;
        QTest::newRow("no order") << QDate(2026, 12, 10) << QStringLiteral("nakit") << false;
    }
    void badPaymentsAreRefusedAndChangeNothing() {
        QFETCH(QDate, day);
        QFETCH(QString, kind);
        QFETCH(bool, ofAnOrder);
        save(QStringLiteral("1000"), QStringLiteral("300"));
        TPayment payment;
        payment.sno = ofAnOrder ? order() : 999;
        payment.tarih = day;
        payment.sekil = kind;
        payment.tutar = 100;
        QVERIFY(!RunGuarded([&] { PaymentStore::add(payment); }));
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(PaymentStore::ofOrder(order()).size(), 1);
        QCOMPARE(CustomerStore::find(m_customer)->bakiye, 750.0);
        QVERIFY(!PaymentStore::remove(12345));
    }
};

QTEST_MAIN(TestOrderPayments)
#include "tst_orderpayments.moc"
