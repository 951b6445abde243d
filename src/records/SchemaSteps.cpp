#include "records/SchemaSteps.h"

#include "model/Clock.h"
#include "records/OrderSchema.h"

namespace {

// Version 1: the order, customer and split tables. A database written before versions were kept has
// them already and gets only the version table.
void createTables(TSchemaChange& change) {
    if (change.hasTable(QStringLiteral("siparis"))) {
        if (!change.hasTable(QStringLiteral("dora_schema")))
            change.run(QStringLiteral("CREATE TABLE dora_schema (version integer NOT NULL)"));
        return;
    }
    for (const QString& statement : OrderSchema::createVersion1())
        change.run(statement);
}

// Adds the order table's columns of `version` that it lacks: a database whose version row was lost
// may have them already.
void addOrderColumnsOf(TSchemaChange& change, int version) {
    for (const OrderSchema::TColumn& column : OrderSchema::orderColumns())
        if (column.since == version && !change.hasColumn(QStringLiteral("siparis"), column.name))
            change.run(OrderSchema::addColumn(column));
}

// Version 2: the order's save count (surum), 1 for every stored order.
void addOrderVersion(TSchemaChange& change) {
    addOrderColumnsOf(change, 2);
}

// Version 3: order states and dated payments. Every stored order was taken on: it becomes Onaylandı,
// or Teslim Edildi when its delivery day is more than 30 days past and nothing is owed on it; its
// received amount becomes one payment dated its save day. Each order's kalan still counts, so no
// balance changes.
void addStatesAndPayments(TSchemaChange& change) {
    addOrderColumnsOf(change, 3);
    if (!change.hasTable(QStringLiteral("odeme")))
        for (const QString& statement : OrderSchema::createPayments())
            change.run(statement);
    // The order list filters by state.
    change.run(QStringLiteral("CREATE INDEX IF NOT EXISTS siparis_durum ON siparis (durum, sno)"));
    const QString lastUndelivered = Clock::today().addDays(-30).toString(Qt::ISODate);
    change.runWith(
        QStringLiteral("UPDATE siparis SET durum = ? WHERE durum = ? AND kalan <= 0 AND Teslimtarihi <> '' AND "
                       "Teslimtarihi < ?"),
        {OrderState::code(TOrderState::Delivered), OrderState::code(TOrderState::Confirmed), lastUndelivered});
    change.runWith(QStringLiteral("INSERT INTO odeme (odemeno, sno, tarih, tutar, sekil, aciklama) SELECT "
                                  "sno + (SELECT COALESCE(MAX(odemeno), 0) FROM odeme), sno, starih, alinan, ?, ? FROM "
                                  "siparis WHERE alinan <> 0 AND sno NOT IN (SELECT sno "
                                  "FROM odeme)"),
                   {QStringLiteral("nakit"), QStringLiteral("Alınan")});
}

} // namespace

namespace SchemaSteps {

const std::vector<TSchemaStep>& all() {
    // A new step: its version, a function that changes the tables (new order table columns are
    // declared in OrderSchema::orderColumns with this `since` and added by addOrderColumnsOf),
    // and OrderDatabase::schemaVersion raised to it.
    static const std::vector<TSchemaStep> steps = {
        {1, createTables},
        {2, addOrderVersion},
        {3, addStatesAndPayments},
    };
    return steps;
}

} // namespace SchemaSteps
