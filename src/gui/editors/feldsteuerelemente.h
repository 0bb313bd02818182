#pragma once
// The bound option group, check box and combo box of the settings dialogs
// (the value pair is Wertepaar). Each is bound to one element of a field
// and keeps a stored value it cannot show unless the user changes it
// (feldbindung.h).

#include "feldbindung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QList>

#include <functional>

class QBoxLayout;

namespace tad::ui {

// Option buttons name_0, name_1, ... with the caption strings texte, added
// to lay (as optionenFuellen() of editorhelfer.h); option k stands for the
// value k. A value without an option selects none.
class Optionsfeld : public QButtonGroup, public Feldbindung {
public:
    Optionsfeld(const Feld &f, int index, const QString &name, const QList<int> &texte, QWidget *eltern,
                QBoxLayout *lay);
    // One option for each value 0..max of the field, captioned as the field
    // table names its values (Darstellung::Optionen).
    Optionsfeld(const Feld &f, int index, const QString &name, QWidget *eltern, QBoxLayout *lay);

protected:
    // Runs the buttons' toggled handling like a click.
    void zeigen(int wert) override;
    std::optional<int> gezeigt() const override;
};

// A check box named name with its caption; checked stands for 1, clear
// for 0.
class Schalterfeld : public QCheckBox, public Feldbindung {
public:
    // Which stored values show the box checked: 1 only, or every value but 0.
    enum class Ein { nurEins, nichtNull };
    Schalterfeld(const Feld &f, int index, const QString &name, const QString &text, QWidget *eltern,
                 Ein ein = Ein::nurEins);

protected:
    void zeigen(int wert) override;
    std::optional<int> gezeigt() const override;

private:
    Ein m_ein;
};

// A combo box named name whose entries (added by the dialog) stand for the
// values erster, erster + 1, ..., labelled for screen readers by the label of
// its field (eltern is where it stays: the label lies beside it). A value without an entry selects none, or,
// with fremdBenennen(), an entry of its own after the others, named so.
class Auswahlfeld : public QComboBox, public Feldbindung {
public:
    Auswahlfeld(const Feld &f, int index, const QString &name, int erster, QWidget *eltern);

    void fremdBenennen(std::function<QString(int)> text) { m_fremdText = std::move(text); }

protected:
    void zeigen(int wert) override;
    std::optional<int> gezeigt() const override;

private:
    int werte() const { return count() - (m_fremdEintrag ? 1 : 0); }

    int m_erster;
    std::function<QString(int)> m_fremdText;
    bool m_fremdEintrag = false;
};

} // namespace tad::ui
