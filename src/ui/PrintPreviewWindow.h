#pragma once

#include <QObject>
#include <QString>

struct TSession;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QRectF;
class QWidget;

// A command whose result is shown in a print preview of its own (the cutting plan, the sheet plan,
// the labels): each show computes it again, the preview is made on the first show and painted again
// on the next, and its "PDF Olarak Kaydet" writes the result as a PDF file. A window says what it
// computes, how its pages are painted and written, and its preview's name and title.
class TPrintPreviewWindow : public QObject {
    Q_OBJECT
public:
    ~TPrintPreviewWindow() override;

    // The command: the computation, then the preview window.
    void show();
    void savePdf();
    QPrintPreviewDialog* previewDialog() const { return m_dialog; }
    // The preview opens centred over this window.
    void setOpenOver(QWidget* window) { m_openOver = window; }

protected:
    TPrintPreviewWindow(TSession& session, const QString& objectName, const QString& title, QObject* parent);

    // The computation; false when it stopped with a message (the preview is then left as it is).
    virtual bool compute() = 0;
    virtual void paintAll(QPainter& painter, const QRectF& page) const = 0;
    // The file name the save dialog proposes.
    virtual QString pdfName() const = 0;
    virtual void writePdf(const QString& path) const = 0;
    // Once, when the preview is made: further tool bar commands.
    virtual void addTools(QPrintPreviewDialog* dialog);
    // Before each painting: the printer's paper, where it is not A4.
    virtual void setPage(QPrinter* printer);

    QWidget* openOver() const { return m_openOver; }

    TSession& m_session;

private:
    QString m_objectName;
    QString m_title;
    QPrinter* m_printer = nullptr;
    QPrintPreviewDialog* m_dialog = nullptr;
    QWidget* m_openOver = nullptr;
};
