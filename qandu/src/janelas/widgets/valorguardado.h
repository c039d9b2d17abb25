#ifndef VALORGUARDADO_H
#define VALORGUARDADO_H

#include <QObject>
#include <QString>
#include <QtGlobal>

class QLineEdit;
class QSpinBox;

// A name field at save: the stored name as stored while the field still shows it (blanks a
// name rule would clean, as an import may store them, kept); else the typed text with its
// blanks simplified. A blank name gives an empty text either way.
QString nomeGuardado(const QString& mostrado, const QString& guardado);
// The same with the field's own rule for a typed name.
QString nomeGuardado(const QString& mostrado, const QString& guardado, QString (*limpar)(const QString&));

// Shows a stored name in campo whole, even where it is longer than the field's limit for
// typed text; that limit holds again from the operator's first edit. A field left alone
// thus still holds the name as stored.
void mostrarNomeGuardado(QLineEdit* campo, const QString& guardado);

// A stored value in a spin box whose typed range is narrower than what the service keeps:
// the box shows the value as stored and gives it back as stored while the operator leaves
// it alone; once the operator changes it, the box holds the typed range.
class valorGuardado : public QObject
{
    Q_OBJECT

public:
    // Shows guardado in spn; [minimo, maximo] is the range the operator may type.
    static void mostrar(QSpinBox* spn, int minimo, int maximo, qint64 guardado);
    // The stored value while the box is untouched, else the typed one within the range; a
    // text still being typed is taken as the box corrects it. A box never given a stored
    // value gives its own value.
    static qint64 valor(QSpinBox* spn);
    static bool tocado(const QSpinBox* spn);

private:
    valorGuardado(QSpinBox* spn, int minimo, int maximo, qint64 guardado);
    static valorGuardado* de(const QSpinBox* spn);
    void alterado();

    QSpinBox* spn;
    int minimo;
    int maximo;
    qint64 guardado;
    bool foiTocado = false;
};

#endif // VALORGUARDADO_H
