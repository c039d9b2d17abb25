#include "map/dialogoretangulo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "core/funcoes.h"
#include "widgets/valorguardado.h"

namespace {

QLineEdit* campo(QWidget* dono, const QString& nome, int largura)
{
    auto* l = new QLineEdit(dono);
    l->setObjectName(nome);
    if (largura > 0)
        l->setMaximumWidth(largura);
    return l;
}

} // namespace

void grausParaTextos(double valor, QString* graus, QString* minutos, QString* segundos)
{
    const double v = std::fabs(valor);
    // No degree is that large: a value off the globe shows empty fields.
    if (!(v <= 180.0)) {
        graus->clear();
        minutos->clear();
        segundos->clear();
        return;
    }
    const grausMinutosSegundos gms = decomporGraus(v);
    const int g = static_cast<int>(gms.graus);
    // The sign goes with every negative value, so a centre between -1 and 0 keeps its hemisphere.
    *graus = valor < 0 ? QStringLiteral("-%1").arg(g) : QString::number(g);
    *minutos = QString::number(gms.minutos);
    *segundos = QStringLiteral("%1.%2").arg(gms.centesimos / 100).arg(gms.centesimos % 100, 2, 10, QLatin1Char('0'));
}

double textosParaGraus(const QString& graus, const QString& minutos, const QString& segundos)
{
    const QString g = graus.trimmed();
    const double v = std::fabs(g.toDouble()) + minutos.trimmed().toDouble() / 60.0
                     + segundos.trimmed().toDouble() / 3600.0;
    return g.startsWith(QLatin1Char('-')) ? -v : v;
}

sDialogoRetangulo::sDialogoRetangulo(QWidget* parent, const QString& titulo) : QDialog(parent)
{
    setWindowTitle(titulo);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    caixa = new QVBoxLayout(this);
    formulario = new QFormLayout;
    caixa->addLayout(formulario);
    ledNome = campo(this, QStringLiteral("ledNome"), 0);
    txtDescricao = new QPlainTextEdit(this);
    txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    txtDescricao->setMaximumHeight(60);
    formulario->addRow(tr("Nome:"), ledNome);
    formulario->addRow(tr("Descrição:"), txtDescricao);

    auto linhaCentro = [this](const QString& prefixo, QLineEdit** g, QLineEdit** m, QLineEdit** s) {
        auto* linha = new QHBoxLayout;
        *g = campo(this, QStringLiteral("led%1Grau").arg(prefixo), 50);
        *m = campo(this, QStringLiteral("led%1Minuto").arg(prefixo), 40);
        *s = campo(this, QStringLiteral("led%1Segundo").arg(prefixo), 60);
        linha->addWidget(*g);
        linha->addWidget(new QLabel(QStringLiteral("°"), this));
        linha->addWidget(*m);
        linha->addWidget(new QLabel(QStringLiteral("'"), this));
        linha->addWidget(*s);
        linha->addWidget(new QLabel(QStringLiteral("\""), this));
        linha->addStretch();
        for (QLineEdit* l : {*g, *m, *s})
            connect(l, &QLineEdit::textChanged, this, &sDialogoRetangulo::recalcularCantos);
        return linha;
    };
    formulario->addRow(tr("Latitude central:"), linhaCentro(QStringLiteral("Lat"), &ledLatGrau, &ledLatMinuto, &ledLatSegundo));
    formulario->addRow(tr("Longitude central:"),
                       linhaCentro(QStringLiteral("Long"), &ledLongGrau, &ledLongMinuto, &ledLongSegundo));
    spnAltura = new QSpinBox(this);
    spnAltura->setObjectName(QStringLiteral("spnAltura"));
    spnLargura = new QSpinBox(this);
    spnLargura->setObjectName(QStringLiteral("spnLargura"));
    for (QSpinBox* s : {spnAltura, spnLargura}) {
        s->setRange(0, 100000000);
        s->setSuffix(QStringLiteral(" m"));
        connect(s, qOverload<int>(&QSpinBox::valueChanged), this, &sDialogoRetangulo::recalcularCantos);
    }
    formulario->addRow(tr("Altura:"), spnAltura);
    formulario->addRow(tr("Largura:"), spnLargura);
    ledLatSupEsq = campo(this, QStringLiteral("ledLatSupEsq"), 0);
    ledLongSupEsq = campo(this, QStringLiteral("ledLongSupEsq"), 0);
    ledLatInfDir = campo(this, QStringLiteral("ledLatInfDir"), 0);
    ledLongInfDir = campo(this, QStringLiteral("ledLongInfDir"), 0);
    for (QLineEdit* l : {ledLatSupEsq, ledLongSupEsq, ledLatInfDir, ledLongInfDir})
        l->setReadOnly(true);
    formulario->addRow(tr("Latitude superior esquerda:"), ledLatSupEsq);
    formulario->addRow(tr("Longitude superior esquerda:"), ledLongSupEsq);
    formulario->addRow(tr("Latitude inferior direita:"), ledLatInfDir);
    formulario->addRow(tr("Longitude inferior direita:"), ledLongInfDir);
}

sDialogoRetangulo::~sDialogoRetangulo() = default;

void sDialogoRetangulo::limparCampos(const QString& nome, int altura, int largura)
{
    recalculando = true;
    ledNome->setText(nome);
    nomeDado.clear();
    txtDescricao->clear();
    spnAltura->setValue(altura);
    spnLargura->setValue(largura);
    ledLatGrau->setText(QStringLiteral("-00"));
    ledLongGrau->setText(QStringLiteral("-00"));
    for (QLineEdit* l : {ledLatMinuto, ledLongMinuto})
        l->setText(QStringLiteral("00"));
    for (QLineEdit* l : {ledLatSegundo, ledLongSegundo})
        l->setText(QStringLiteral("0.00"));
    recalculando = false;
    guardados = 0;
    escreverCantoExato(LatSupEsq, ledLatSupEsq, 0.0);
    escreverCantoExato(LongSupEsq, ledLongSupEsq, 0.0);
    escreverCantoExato(LatInfDir, ledLatInfDir, 0.0);
    escreverCantoExato(LongInfDir, ledLongInfDir, 0.0);
}

void sDialogoRetangulo::escreverCantoExato(Canto canto, QLineEdit* c, double valor)
{
    escreverCanto(c, valor);
    cantosEscritos[canto] = valor;
    textosEscritos[canto] = c->text();
}

double sDialogoRetangulo::lerCantoEscrito(Canto canto, const QLineEdit* c) const
{
    return c->text() == textosEscritos[canto] ? cantosEscritos[canto] : lerCanto(c);
}

void sDialogoRetangulo::guardarCanto(Canto canto, QLineEdit* c, double valor)
{
    cantosGuardados[canto] = valor;
    guardados |= 1u << canto;
    alturaGuardada = spnAltura->value();
    larguraGuardada = spnLargura->value();
    centroCantos(&latCentroGuardado, &longCentroGuardado);
    escreverCantoExato(canto, c, valor);
}

bool sDialogoRetangulo::ladoGuardado(Canto a, Canto b, const QSpinBox* tamanho, int mostrado) const
{
    const unsigned lado = (1u << a) | (1u << b);
    return (guardados & lado) == lado && tamanho->value() == mostrado;
}

void sDialogoRetangulo::setNome(const QString& nome)
{
    ledNome->setText(nome);
    nomeDado = nome;
}

QString sDialogoRetangulo::getNome() const
{
    return nomeGuardado(ledNome->text(), nomeDado);
}

void sDialogoRetangulo::setDescricao(const QString& descricao)
{
    txtDescricao->setPlainText(descricao);
}

QString sDialogoRetangulo::getDescricao() const
{
    return txtDescricao->toPlainText().trimmed();
}

void sDialogoRetangulo::setLatCentralGrau(const QString& t) { ledLatGrau->setText(t); }
void sDialogoRetangulo::setLatCentralMinuto(const QString& t) { ledLatMinuto->setText(t); }
void sDialogoRetangulo::setLatCentralSegundo(const QString& t) { ledLatSegundo->setText(t); }
void sDialogoRetangulo::setLongCentralGrau(const QString& t) { ledLongGrau->setText(t); }
void sDialogoRetangulo::setLongCentralMinuto(const QString& t) { ledLongMinuto->setText(t); }
void sDialogoRetangulo::setLongCentralSegundo(const QString& t) { ledLongSegundo->setText(t); }

void sDialogoRetangulo::setAltura(int metros)
{
    spnAltura->setValue(metros);
}

int sDialogoRetangulo::getAltura() const
{
    return spnAltura->value();
}

int sDialogoRetangulo::getLargura() const
{
    return spnLargura->value();
}

bool sDialogoRetangulo::centroValido() const
{
    bool ok[6] = {};
    const double lg = ledLatGrau->text().trimmed().toDouble(&ok[0]);
    const double lm = ledLatMinuto->text().trimmed().toDouble(&ok[1]);
    const double ls = ledLatSegundo->text().trimmed().toDouble(&ok[2]);
    const double og = ledLongGrau->text().trimmed().toDouble(&ok[3]);
    const double om = ledLongMinuto->text().trimmed().toDouble(&ok[4]);
    const double os = ledLongSegundo->text().trimmed().toDouble(&ok[5]);
    for (bool b : ok)
        if (!b)
            return false;
    return std::fabs(lg) <= 90 && std::fabs(og) <= 180 && lm >= 0 && lm < 60 && om >= 0 && om < 60 && ls >= 0
           && ls < 60 && os >= 0 && os < 60;
}

void sDialogoRetangulo::centroCantos(double* latitude, double* longitude) const
{
    *latitude = textosParaGraus(ledLatGrau->text(), ledLatMinuto->text(), ledLatSegundo->text());
    *longitude = textosParaGraus(ledLongGrau->text(), ledLongMinuto->text(), ledLongSegundo->text());
}

void sDialogoRetangulo::recalcularCantos()
{
    if (recalculando)
        return;
    double lat = 0.0;
    double lon = 0.0;
    centroCantos(&lat, &lon);
    // A size left as shown keeps the given corners of its side, moved with the centre: the
    // box may show a size other than theirs.
    if (ladoGuardado(LatSupEsq, LatInfDir, spnAltura, alturaGuardada)) {
        escreverCantoExato(LatSupEsq, ledLatSupEsq, cantosGuardados[LatSupEsq] + (lat - latCentroGuardado));
        escreverCantoExato(LatInfDir, ledLatInfDir, cantosGuardados[LatInfDir] + (lat - latCentroGuardado));
    } else {
        const double meiaAltura = metrosParaGraus(spnAltura->value()) / 2.0;
        escreverCantoExato(LatSupEsq, ledLatSupEsq, lat + meiaAltura);
        escreverCantoExato(LatInfDir, ledLatInfDir, lat - meiaAltura);
    }
    if (ladoGuardado(LongSupEsq, LongInfDir, spnLargura, larguraGuardada)) {
        escreverCantoExato(LongSupEsq, ledLongSupEsq, cantosGuardados[LongSupEsq] + (lon - longCentroGuardado));
        escreverCantoExato(LongInfDir, ledLongInfDir, cantosGuardados[LongInfDir] + (lon - longCentroGuardado));
    } else {
        // Along the upper edge, where the map measures the width.
        const double meiaLargura = metrosParaGrausLongitude(spnLargura->value(), cantosEscritos[LatSupEsq]) / 2.0;
        escreverCantoExato(LongSupEsq, ledLongSupEsq, lon - meiaLargura);
        escreverCantoExato(LongInfDir, ledLongInfDir, lon + meiaLargura);
    }
}

void sDialogoRetangulo::escreverCanto(QLineEdit* c, double valor)
{
    c->setText(QString::number(valor, 'f', 6));
}

double sDialogoRetangulo::lerCanto(const QLineEdit* c) const
{
    return c->text().toDouble();
}
