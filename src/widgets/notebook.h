#pragma once
// Notebooks: pages addressed by name, one visible at a time.
//
// Qt's stacked widget moves the focus into the page it shows and raises that
// page above its siblings; here the run-time buttons sit on the notebook
// itself, above every page, and a module switch must not fire the enter
// handler of some field of the new page. TNotebook therefore only shows and
// hides its pages: it never raises one and never hands the focus to one.
// When the page being left holds the focus, the focus is parked on the
// notebook (a field's exit handler still runs, as when any control holding
// the focus disappears).

#include <QWidget>

#include <functional>
#include <vector>

class QTabBar;

namespace cf {

class TNotebook : public QWidget {
    Q_OBJECT
public:
    explicit TNotebook(QWidget* parent = nullptr);

    // Appends a page; its objectName is "<notebook>:<page>".
    QWidget* AddPage(const QString& name);
    QWidget* Seite(const QString& name) const;  // nullptr when unknown
    QWidget* SeiteNr(int index) const;
    int SeitenAnzahl() const { return int(m_seiten.size()); }
    QString SeitenName(int index) const;
    int IndexVon(const QString& name) const;

    QString ActivePage() const;
    int PageIndex() const { return m_aktiv; }
    // Shows the named page. Unknown names change nothing. OnPageChanged runs
    // when the page actually changes.
    void SetActivePage(const QString& name);
    void SetPageIndex(int index);

    std::function<void()> OnPageChanged;

    // Order of the notebook's own controls for the Tab key, kept as the old
    // toolkit kept it: one list of the pages and the controls placed on the
    // notebook itself; SetTabOrder moves a control to a position in it.
    void TabListeAnhaengen(QWidget* w);
    void TabListeEntfernen(QWidget* w);
    void SetTabOrder(QWidget* w, int position);
    const std::vector<QWidget*>& TabListe() const { return m_tabListe; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Seite_ {
        QString name;
        QWidget* widget;
    };
    std::vector<Seite_> m_seiten;
    std::vector<QWidget*> m_tabListe;
    int m_aktiv = -1;
};

// A notebook with tabs. The sheets are pages of an inner TNotebook, so
// changing the tab neither moves the focus nor raises anything either.
class TPageControl : public QWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    // A sheet: its widget carries the sheet's own name as objectName.
    QWidget* AddSheet(const QString& name, const QString& caption);
    QWidget* Sheet(const QString& name) const { return m_seiten->Seite(name); }
    int SheetCount() const { return m_seiten->SeitenAnzahl(); }
    void SetSheetCaption(const QString& name, const QString& caption);
    QString SheetCaption(int index) const;

    int ActivePageIndex() const { return m_seiten->PageIndex(); }
    QString ActivePage() const { return m_seiten->ActivePage(); }
    void SetActivePage(const QString& name);
    void SetActivePageIndex(int index);

    // Runs when the user (or SetActivePage) turns to another sheet.
    std::function<void()> OnChange;
    // Runs only when the user turns to another sheet on the tab bar, after
    // the sheet is shown (and after OnChange); changes by code never run it.
    std::function<void()> OnBenutzerWechsel;

    QTabBar* TabBar() const { return m_tabs; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Ctrl+Tab turns to the next sheet, Ctrl+Shift+Tab to the one before,
    // round at the ends, as a click on its tab does; from any control of
    // the sheets that leaves the key to its parent.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Anordnen();
    QTabBar* m_tabs;
    TNotebook* m_seiten;
    bool m_intern = false;
};

}  // namespace cf
