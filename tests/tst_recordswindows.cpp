#include "model/Clock.h"
#include "production/StatementReport.h"
#include "records/OrderStore.h"
#include "records/SqlDialect.h"
#include "session/ReopenOrder.h"
#include "support/RecordsProgramFixture.h"
#include "support/RecordsSupport.h"
#include "support/TestServerControl.h"
#include "ui/CustomerStatementWindow.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using Operator::find;

namespace {
// Counts the key presses delivered to it.
class TKeyCounter : public QObject {
public:
    int presses = 0;
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return QObject::event(event);
    }
};
} // namespace

// The save dialog and the customer list, driven through their real widgets, on the local file or
// on the test server.
class TestRecordsWindows : public QObject, private TRecordsProgramFixture {
    Q_OBJECT

    TForm11* customers() { return program->windows->customerList(); }
    TForm8* saveDialog() { return program->windows->saveDialog(); }
    void click(QWidget* window, const char* name) { find<QPushButton>(window, name)->click(); }
    QString text(QWidget* window, const char* name) { return find<QLineEdit>(window, name)->text(); }
    void trigger(const char* action) { find<QAction>(program->form, action)->trigger(); }

    // A customer typed in through the customer list and stored with its "Kaydet".
    void enterCustomer(const QString& name, const QString& tel = QString()) {
        trigger("actionCustomers");
        click(customers(), "Button1");
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit1"), name);
        if (!tel.isEmpty()) Operator::typeOver(find<QLineEdit>(customers(), "DBEdit4"), tel);
        click(customers(), "Button2");
    }

private slots:
    void init() {
        DORAVEL_SKIP_WITHOUT_TEST_SERVER(TTestDatabase::onServer());
        startProgram();
    }
    void cleanup() { stopProgram(); }

    void newCustomerGetsNextNumberAndZeroBalance() {
        trigger("actionCustomers");
        QVERIFY(customers()->isVisible());
        QCOMPARE(customers()->windowTitle(), QStringLiteral("Müşteri Listesi"));
        click(customers(), "Button1");
        QCOMPARE(text(customers(), "DBEdit2"), QStringLiteral("1"));
        QCOMPARE(text(customers(), "DBEdit3"), QStringLiteral("0"));
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit1"), QStringLiteral("Şule O'Neil"));
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit4"), QStringLiteral("0532 111 22 33"));
        find<QPlainTextEdit>(customers(), "DBMemo1")->setPlainText(QStringLiteral("Çamlıca Sk. 5, Üsküdar"));
        click(customers(), "Button2");
        QCOMPARE(program->messages.shown, QStringList());
        const TCustomer stored = *CustomerStore::find(1);
        QCOMPARE(stored.name, QStringLiteral("Şule O'Neil"));
        QCOMPARE(stored.tel, QStringLiteral("0532 111 22 33"));
        QCOMPARE(stored.adres, QStringLiteral("Çamlıca Sk. 5, Üsküdar"));
        click(customers(), "Button1");
        QCOMPARE(text(customers(), "DBEdit2"), QStringLiteral("2"));
        auto* grid = find<QTableWidget>(customers(), "DBGrid1");
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Şule O'Neil"));
        QVERIFY(find<QLineEdit>(customers(), "DBEdit3")->isReadOnly());
    }

    void openListShowsCustomersStoredElsewhereAndKeepsTheCurrentOne() {
        enterCustomer(QStringLiteral("Ali"));
        enterCustomer(QStringLiteral("Veli"));
        auto* grid = find<QTableWidget>(customers(), "DBGrid1");
        grid->setCurrentCell(1, 0);
        QCOMPARE(text(customers(), "DBEdit1"), QStringLiteral("Ali"));
        // Another seat stores a customer; its announcement reaches this seat's windows.
        RecordsSupport::addCustomer(QStringLiteral("Zeynep"));
        emit program->session->events.customersChanged();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Zeynep"));
        QCOMPARE(text(customers(), "DBEdit1"), QStringLiteral("Ali"));
        // A customer being typed in is not overwritten.
        click(customers(), "Button1");
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit1"), QStringLiteral("Yeni"));
        emit program->session->events.customersChanged();
        QCOMPARE(text(customers(), "DBEdit1"), QStringLiteral("Yeni"));
        QCOMPARE(program->messages.shown, QStringList());
    }

    void customerWithoutANameIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void customerWithoutANameIsRefused() {
        QFETCH(QString, name);
        trigger("actionCustomers");
        click(customers(), "Button1");
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit1"), name);
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit4"), QStringLiteral("0532"));
        click(customers(), "Button2");
        QCOMPARE(program->messages.shown, QStringList({QStringLiteral("Lütfen Müşteri Adını Giriniz !")}));
        QCOMPARE(CustomerStore::all().size(), 0);
        // The customer being entered stays, to be given its name.
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit1"), QStringLiteral("Ali"));
        click(customers(), "Button2");
        QCOMPARE(CustomerStore::all().size(), 1);
        QCOMPARE(CustomerStore::all().first().tel, QStringLiteral("0532"));
    }

    void closingTheMainWindowClosesEveryOtherWindowAndEndsTheProgram() {
        enterCustomer(QStringLiteral("Ali"));
        trigger("actionOpen");
        QVERIFY(customers()->isVisible());
        QVERIFY(program->windows->orderList()->isVisible());
        QVERIFY(program->form->close());
        QVERIFY(!customers()->isVisible());
        QVERIFY(!program->windows->orderList()->isVisible());
        // No window is left open: the toolkit ends the program with its last window.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    // "Müşteri Ekstresi" previews the current customer's statement of the chosen range; its PDF is whole.
    void musteriEkstresiPreviewsTheCurrentCustomersStatement() {
        enterCustomer(QStringLiteral("Ali"));
        const int ali = CustomerStore::all().first().mno;
        RecordsSupport::storeOrder(ali, QStringLiteral("Ali"), QDate(2026, 12, 1), 800);
        RecordsSupport::storeOrder(ali, QStringLiteral("Ali"), QDate(2026, 12, 5), 300);
        click(customers(), "Button4");
        TCustomerStatementWindow* window = customers()->statementWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Müşteri Ekstresi"));
        find<QDateEdit>(window, "DateTimePicker1")->setDate(QDate(2026, 12, 2));
        find<QDateEdit>(window, "DateTimePicker2")->setDate(QDate(2026, 12, 10));
        click(window, "Button1");
        QCOMPARE(program->messages.shown, QStringList());
        QVERIFY(window->previewDialog() && window->previewDialog()->isVisible());
        QCOMPARE(window->statement().opening, 800);
        QCOMPARE(window->statement().closing, 1100);
        QCOMPARE(window->statement().lines.size(), 2);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("ekstre.pdf"));
        StatementReport::writePdf(pdf, window->statement());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5).startsWith("%PDF"));
        window->previewDialog()->close();
        // A range that ends before it starts is refused with its message.
        find<QDateEdit>(window, "DateTimePicker1")->setDate(QDate(2026, 12, 11));
        click(window, "Button1");
        QCOMPARE(program->messages.shown, QStringList({StatementTexts::badRange}));
    }

    void closingDropsAnUnstoredCustomer() {
        enterCustomer(QStringLiteral("Ali"));
        click(customers(), "Button1");
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit1"), QStringLiteral("Veli"));
        click(customers(), "Button3");
        QVERIFY(!customers()->isVisible());
        QCOMPARE(CustomerStore::all().size(), 1);
        trigger("actionCustomers");
        QCOMPARE(find<QTableWidget>(customers(), "DBGrid1")->rowCount(), 1);
        click(customers(), "Button1");
        QCOMPARE(text(customers(), "DBEdit2"), QStringLiteral("2"));
    }

    void saveWithNothingChangedFails() {
        enterCustomer(QStringLiteral("Ali"));
        click(customers(), "Button2");
        QCOMPARE(program->messages.shown, QStringList({QStringLiteral("Dataset not in edit or insert mode")}));
    }

    void movingToAnotherCustomerStoresTheChange() {
        enterCustomer(QStringLiteral("Ali"));
        enterCustomer(QStringLiteral("Veli"));
        auto* grid = find<QTableWidget>(customers(), "DBGrid1");
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Veli"));
        // Renamed in place in the grid, then another row is chosen.
        grid->item(0, 0)->setText(QStringLiteral("Veli Çelik"));
        QCOMPARE(text(customers(), "DBEdit1"), QStringLiteral("Veli Çelik"));
        grid->setCurrentCell(1, 0);
        QCOMPARE(CustomerStore::find(2)->name, QStringLiteral("Veli Çelik"));
        QCOMPARE(text(customers(), "DBEdit1"), QStringLiteral("Ali"));
        Operator::typeOver(find<QLineEdit>(customers(), "DBEdit4"), QStringLiteral("212"));
        grid->setCurrentCell(0, 0);
        QCOMPARE(CustomerStore::find(1)->tel, QStringLiteral("212"));
        QCOMPARE(program->messages.shown, QStringList());
    }

    void saveCommandNeedsADesign() {
        trigger("actionSave");
        QCOMPARE(program->messages.shown, QStringList({QStringLiteral("Lütfen  Ölçülendirme Yapınız !")}));
        QVERIFY(!saveDialog()->isVisible());
    }

    void savingWithoutCustomersOpensTheCustomerList() {
        program->session->project = RecordsSupport::designedProject();
        trigger("actionSave");
        QVERIFY(saveDialog()->isVisible());
        click(saveDialog(), "Button1");
        QCOMPARE(program->messages.shown,
                 QStringList({QStringLiteral("Programa kayıtlı müşteri yok ! Lütfen Müşteri bilgilerini giriniz .")}));
        QVERIFY(!saveDialog()->isVisible());
        QVERIFY(customers()->isVisible());
        QCOMPARE(OrderStore::orderNumbers(), QList<int>());
    }

    void savedOrderAndBalanceOutliveARestart() {
        enterCustomer(QStringLiteral("Ali"));
        enterCustomer(QStringLiteral("Ayşe Kaya"));
        program->session->project = RecordsSupport::designedProject();
        trigger("actionSave");
        auto* choice = find<QComboBox>(saveDialog(), "ComboBox1");
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->currentText(), QStringLiteral("Ayşe Kaya"));
        Operator::choose(choice, QStringLiteral("Ali"));
        QCOMPARE(text(saveDialog(), "Edit12"), QStringLiteral("1"));
        Operator::typeOver(find<QLineEdit>(saveDialog(), "Edit1"), QStringLiteral("2000"));
        QCOMPARE(text(saveDialog(), "Edit3"), QStringLiteral("2000"));
        Operator::typeOver(find<QLineEdit>(saveDialog(), "Edit4"), QStringLiteral("500"));
        QCOMPARE(text(saveDialog(), "Edit5"), QStringLiteral("1500"));
        Operator::typeOver(find<QLineEdit>(saveDialog(), "Edit2"), QStringLiteral("Salı teslim"));
        click(saveDialog(), "Button1");
        QCOMPARE(program->messages.shown, QStringList());
        QVERIFY(!saveDialog()->isVisible());

        program->start();
        trigger("actionCustomers");
        auto* grid = find<QTableWidget>(customers(), "DBGrid1");
        grid->setCurrentCell(1, 0);
        QCOMPARE(text(customers(), "DBEdit1"), QStringLiteral("Ali"));
        QCOMPARE(text(customers(), "DBEdit3"), QStringLiteral("1500"));

        // Reopened, the main window shows the order and the dialog its customer, amount and note.
        QVERIFY(ReopenOrder(*program->session, 1));
        QCOMPARE(text(program->form, "Edit5"), QStringLiteral("Deneme"));
        QVERIFY(!find<QLineEdit>(program->form, "k3")->isVisible());
        trigger("actionSave");
        QCOMPARE(find<QComboBox>(saveDialog(), "ComboBox1")->currentText(), QStringLiteral("Ali"));
        QCOMPARE(text(saveDialog(), "Edit1"), QStringLiteral("2000"));
        QCOMPARE(text(saveDialog(), "Edit2"), QStringLiteral("Salı teslim"));
        QCOMPARE(text(saveDialog(), "Edit5"), QStringLiteral("1500"));
    }

    void cancelStoresNothing() {
        enterCustomer(QStringLiteral("Ali"));
        program->session->project = RecordsSupport::designedProject();
        trigger("actionSave");
        Operator::typeOver(find<QLineEdit>(saveDialog(), "Edit1"), QStringLiteral("900"));
        click(saveDialog(), "Button2");
        QVERIFY(!saveDialog()->isVisible());
        QCOMPARE(OrderStore::orderNumbers(), QList<int>());
        QCOMPARE(CustomerStore::find(1)->bakiye, 0.0);
    }

    void customerListSaveRefreshesTheSaveDialog() {
        enterCustomer(QStringLiteral("Ali"));
        program->session->project = RecordsSupport::designedProject();
        trigger("actionSave");
        enterCustomer(QStringLiteral("Zeynep"));
        auto* choice = find<QComboBox>(saveDialog(), "ComboBox1");
        QCOMPARE(choice->count(), 2);
        QCOMPARE(choice->currentText(), QStringLiteral("Ali"));
    }

    // With the server stopped, the order list (Ctrl+O) and the customer list each give the unreachable
    // message once and open no empty window; once it runs again, the same command shows everything.
    void unreachableServerOpensNoEmptyListAndTheNextCommandShowsEverything_data() {
        QTest::addColumn<bool>("orderList");
        QTest::newRow("order list") << true;
        QTest::newRow("customer list") << false;
    }
    void unreachableServerOpensNoEmptyListAndTheNextCommandShowsEverything() {
        QFETCH(bool, orderList);
        if (!TTestDatabase::onServer() || !TestServerControl::available())
            QSKIP("only on the test server, with DORAVEL_TEST_PG_BIN and DORAVEL_TEST_PG_DATA to stop it");
        enterCustomer(QStringLiteral("Ali"));
        enterCustomer(QStringLiteral("Veli"));
        customers()->close();
        RecordsSupport::storeOrder(1, QStringLiteral("Ali"), Clock::today());
        program->messages.shown.clear();
        QWidget* window = orderList ? static_cast<QWidget*>(program->windows->orderList()) : customers();
        const char* command = orderList ? "actionOpen" : "actionCustomers";

        {
            TServerStop stop;
            QVERIFY(stop.stopped());
            trigger(command);
            QCOMPARE(program->messages.shown.size(), 1);
            QVERIFY2(program->messages.shown.first().startsWith(
                         QStringLiteral("Sipariş veritabanı sunucusuna ulaşılamıyor")),
                     qPrintable(program->messages.shown.first()));
            QVERIFY(!window->isVisible());
        }
        program->messages.shown.clear();
        trigger(command);
        QCOMPARE(program->messages.shown, QStringList());
        QVERIFY(window->isVisible());
        if (orderList) {
            auto* choice = find<QComboBox>(window, "ComboBox1");
            QCOMPARE(choice->count(), 2);
            QCOMPARE(choice->currentText(), QStringLiteral("Veli"));
            QCOMPARE(find<QTableView>(window, "DBGrid1")->model()->rowCount(), 1);
        } else {
            auto* grid = find<QTableWidget>(window, "DBGrid1");
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Veli"));
            QCOMPARE(text(window, "DBEdit1"), QStringLiteral("Veli"));
        }
    }

    // A server that stops answering: the customer list command gives the unreachable message within
    // the answer bound and opens no window, a key pressed meanwhile is not replayed afterwards, and
    // once the server answers again the same command shows the list.
    void frozenServerGivesTheMessageInTimeAndDropsInputQueuedMeanwhile() {
        if (!TTestDatabase::onServer() || !TestServerControl::available())
            QSKIP("only on the test server, with DORAVEL_TEST_PG_BIN and DORAVEL_TEST_PG_DATA to freeze it");
        enterCustomer(QStringLiteral("Ali"));
        customers()->close();
        program->messages.shown.clear();
        TKeyCounter keys;
        {
            TServerFreeze freeze;
            QVERIFY(freeze.frozen());
            // The operator's key press waits in the queue while the window's thread waits.
            QCoreApplication::postEvent(&keys, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            QElapsedTimer waited;
            waited.start();
            trigger("actionCustomers");
            QVERIFY2(waited.elapsed() < SqlDialect::answerMilliseconds + 1500,
                     qPrintable(QString::number(waited.elapsed())));
            QCOMPARE(program->messages.shown.size(), 1);
            QVERIFY2(program->messages.shown.first().startsWith(
                         QStringLiteral("Sipariş veritabanı sunucusuna ulaşılamıyor")),
                     qPrintable(program->messages.shown.first()));
            QVERIFY(!customers()->isVisible());
        }
        QCoreApplication::processEvents();
        QCOMPARE(keys.presses, 0);
        program->messages.shown.clear();
        trigger("actionCustomers");
        QCOMPARE(program->messages.shown, QStringList());
        QVERIFY(customers()->isVisible());
        QCOMPARE(find<QTableWidget>(customers(), "DBGrid1")->rowCount(), 1);
        // Without a long wait, keys typed ahead are kept.
        QCoreApplication::postEvent(&keys, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        trigger("actionCustomers");
        QCoreApplication::processEvents();
        QCOMPARE(keys.presses, 1);
    }
};

QTEST_MAIN(TestRecordsWindows)
#include "tst_recordswindows.moc"
