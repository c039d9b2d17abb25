#include "widgets/valorguardado.h"

#include <QLineEdit>
#include <QSpinBox>
#include <limits>

QString nomeGuardado(const QString& mostrado, const QString& guardado)
{
    return nomeGuardado(mostrado, guardado, [](const QString& t) { return t.simplified(); });
}

QString nomeGuardado(const QString& mostrado, const QString& guardado, QString (*limpar)(const QString&))
{
    const QString limpo = limpar(mostrado);
    if (limpo.isEmpty() || mostrado != guardado)
        return limpo;
    return guardado;
}

namespace {

// Child of a field showing a stored name longer than its limit for typed text; holds that
// limit until the operator's first edit.
const QString MARCA_NOME_GUARDADO = QStringLiteral("nomeGuardadoLongo");

} // namespace

void mostrarNomeGuardado(QLineEdit* campo, const QString& guardado)
{
    QObject* anterior = campo->findChild<QObject*>(MARCA_NOME_GUARDADO, Qt::FindDirectChildrenOnly);
    const int limite = anterior ? anterior->property("limite").toInt() : campo->maxLength();
    delete anterior;
    campo->setMaxLength(qMax(limite, int(guardado.size())));
    campo->setText(guardado);
    if (guardado.size() <= limite)
        return;
    auto* marca = new QObject(campo);
    marca->setObjectName(MARCA_NOME_GUARDADO);
    marca->setProperty("limite", limite);
    QObject::connect(campo, &QLineEdit::textEdited, marca, [campo, limite, marca] {
        campo->setMaxLength(limite);
        marca->deleteLater();
    });
}

valorGuardado::valorGuardado(QSpinBox* s, int mi, int ma, qint64 g)
    : QObject(s), spn(s), minimo(mi), maximo(ma), guardado(g)
{
}

valorGuardado* valorGuardado::de(const QSpinBox* spn)
{
    return spn ? spn->findChild<valorGuardado*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void valorGuardado::mostrar(QSpinBox* spn, int minimo, int maximo, qint64 guardado)
{
    delete de(spn);
    const int mostrado = static_cast<int>(
        qBound<qint64>(std::numeric_limits<int>::min(), guardado, std::numeric_limits<int>::max()));
    spn->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    spn->setRange(qMin(minimo, mostrado), qMax(maximo, mostrado));
    spn->setValue(mostrado);
    auto* v = new valorGuardado(spn, minimo, maximo, guardado);
    connect(spn, qOverload<int>(&QSpinBox::valueChanged), v, &valorGuardado::alterado);
}

void valorGuardado::alterado()
{
    if (foiTocado)
        return;
    foiTocado = true;
    // From here the box is an ordinary one of the typed range.
    spn->setRange(minimo, maximo);
}

qint64 valorGuardado::valor(QSpinBox* spn)
{
    spn->interpretText();
    const valorGuardado* v = de(spn);
    if (!v)
        return spn->value();
    if (!v->foiTocado)
        return v->guardado;
    return qBound(v->minimo, spn->value(), v->maximo);
}

bool valorGuardado::tocado(const QSpinBox* spn)
{
    const valorGuardado* v = de(spn);
    return v && v->foiTocado;
}
