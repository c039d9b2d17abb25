#include "onboardareas/frmareaymr.h"

#include <QIntValidator>
#include <QMessageBox>
#include <QRegExpValidator>
#include <QTextCursor>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "map/dialogoretangulo.h"
#include "widgets/valorguardado.h"

namespace {

const int MAX_DESCRICAO = 255;

} // namespace

frmAreaYmr::frmAreaYmr(QWidget* parent, cliConf* c) : QDialog(parent), conf(c)
{
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tedtDescricao, &QTextEdit::textChanged, this, &frmAreaYmr::leAreaYmrDescricao_textChanged);
    limpar();

    ledtNome->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)"), Qt::CaseSensitive, QRegExp::RegExp),
        this));
    for (QLineEdit* m : {ledtLatCentralMinuto, ledtLongCentralMinuto})
        m->setValidator(new QIntValidator(0, 59, this));
    for (QLineEdit* s : {ledtLatCentralSegundo, ledtLongCentralSegundo})
        s->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("([0-5]{,1}[0-9]{1}(\\.[0-9]{,2}){,1})")), this));
    connect(ledtLatCentralGrau, &QLineEdit::textEdited, this, [this] { limitarGraus(ledtLatCentralGrau, 90); });
    connect(ledtLongCentralGrau, &QLineEdit::textEdited, this, [this] { limitarGraus(ledtLongCentralGrau, 180); });
}

frmAreaYmr::~frmAreaYmr() = default;

void frmAreaYmr::limpar()
{
    ledtNome->setText(tr("Nova area Ymr"));
    nomeDado.clear();
    tedtDescricao->clear();
    guardados = 0;
    spbLargura->setValue(241);
    spbAltura->setValue(209);
    ledtLatCentralGrau->setText(QStringLiteral("-00"));
    ledtLatCentralMinuto->setText(QStringLiteral("00"));
    ledtLatCentralSegundo->setText(QStringLiteral("0.00"));
    ledtLongCentralGrau->setText(QStringLiteral("-00"));
    ledtLongCentralMinuto->setText(QStringLiteral("00"));
    ledtLongCentralSegundo->setText(QStringLiteral("0.00"));
}

QString frmAreaYmr::getNome() const
{
    return nomeGuardado(ledtNome->text(), nomeDado);
}

void frmAreaYmr::setNome(const QString& nome)
{
    ledtNome->setText(nome);
    nomeDado = nome;
}

QString frmAreaYmr::getDescricao() const
{
    return tedtDescricao->toPlainText().trimmed();
}

void frmAreaYmr::setDescricao(const QString& descricao)
{
    tedtDescricao->setText(descricao);
}

void frmAreaYmr::escreverCanto(Canto canto, QLineEdit* campo, double valor)
{
    campo->setPlaceholderText(QString::number(valor, 'f', 6));
    cantosEscritos[canto] = valor;
    textosEscritos[canto] = campo->placeholderText();
}

double frmAreaYmr::lerCanto(Canto canto, const QLineEdit* campo) const
{
    const QString texto = campo->placeholderText();
    return texto == textosEscritos[canto] ? cantosEscritos[canto] : texto.toDouble();
}

void frmAreaYmr::guardarCanto(Canto canto, QLineEdit* campo, double valor)
{
    cantosGuardados[canto] = valor;
    guardados |= 1u << canto;
    alturaGuardada = spbAltura->value();
    larguraGuardada = spbLargura->value();
    centroGuardadoValido = centro(&latCentroGuardado, &longCentroGuardado);
    escreverCanto(canto, campo, valor);
}

bool frmAreaYmr::ladoGuardado(Canto a, Canto b) const
{
    const unsigned lado = (1u << a) | (1u << b);
    return centroGuardadoValido && (guardados & lado) == lado;
}

void frmAreaYmr::limitarGraus(QLineEdit* campo, int limite)
{
    const QString texto = campo->text();
    bool ok = false;
    const qlonglong v = texto.toLongLong(&ok);
    if (ok) {
        if (v < -limite)
            campo->setText(QString::number(-limite));
        else if (v > limite)
            campo->setText(QString::number(limite));
    } else if (!texto.isEmpty() && texto.trimmed() != QLatin1String("-")) {
        campo->clear();
    }
}

bool frmAreaYmr::centro(double* latitude, double* longitude) const
{
    const QString latGrau = ledtLatCentralGrau->text().simplified();
    const QString longGrau = ledtLongCentralGrau->text().simplified();
    if (latGrau.isEmpty() || longGrau.isEmpty())
        return false;
    *latitude = textosParaGraus(latGrau, ledtLatCentralMinuto->text().simplified(),
                                ledtLatCentralSegundo->text().simplified());
    *longitude = textosParaGraus(longGrau, ledtLongCentralMinuto->text().simplified(),
                                 ledtLongCentralSegundo->text().simplified());
    return true;
}

void frmAreaYmr::calcularCantos()
{
    double lat = 0.0;
    double lon = 0.0;
    if (!centro(&lat, &lon))
        return;
    // The centre in the corners' own coordinates: given corners keep theirs, moved as the
    // shown centre moves; a centre typed without them is WGS84, moved to SAD69.
    double latS = 0.0;
    double lonS = 0.0;
    conf->converterWGS84SAD69(lat, lon, &latS, &lonS);
    if (ladoGuardado(LatSupEsq, LatInfDir))
        latS = (cantosGuardados[LatSupEsq] + cantosGuardados[LatInfDir]) / 2.0 + (lat - latCentroGuardado);
    if (ladoGuardado(LongSupEsq, LongInfDir))
        lonS = (cantosGuardados[LongSupEsq] + cantosGuardados[LongInfDir]) / 2.0 + (lon - longCentroGuardado);
    // A size left as shown keeps the given corners of its side, moved with the centre: the
    // box holds the size only to the metre.
    if (ladoGuardado(LatSupEsq, LatInfDir) && spbAltura->value() == alturaGuardada) {
        escreverCanto(LatSupEsq, ledtLatSupEsq, cantosGuardados[LatSupEsq] + (lat - latCentroGuardado));
        escreverCanto(LatInfDir, ledtLatInfDir, cantosGuardados[LatInfDir] + (lat - latCentroGuardado));
    } else {
        const double meiaAltura = metrosParaGraus(spbAltura->value()) / 2.0;
        escreverCanto(LatSupEsq, ledtLatSupEsq, latS + meiaAltura);
        escreverCanto(LatInfDir, ledtLatInfDir, latS - meiaAltura);
    }
    if (ladoGuardado(LongSupEsq, LongInfDir) && spbLargura->value() == larguraGuardada) {
        escreverCanto(LongSupEsq, ledtLongSupEsq, cantosGuardados[LongSupEsq] + (lon - longCentroGuardado));
        escreverCanto(LongInfDir, ledtLongInfDir, cantosGuardados[LongInfDir] + (lon - longCentroGuardado));
    } else {
        // Along the upper edge, where the map measures the width.
        const double meiaLargura = metrosParaGrausLongitude(spbLargura->value(), cantosEscritos[LatSupEsq]) / 2.0;
        escreverCanto(LongSupEsq, ledtLongSupEsq, lonS - meiaLargura);
        escreverCanto(LongInfDir, ledtLongInfDir, lonS + meiaLargura);
    }
}

bool frmAreaYmr::semCantos() const
{
    return getLatSupEsq() == 0.0 && getLatInfDir() == 0.0 && getLongSupEsq() == 0.0 && getLongInfDir() == 0.0;
}

int frmAreaYmr::exec()
{
    if (semCantos()) {
        guardados = 0;
        calcularCantos();
    }
    return QDialog::exec();
}

void frmAreaYmr::on_btnOk_clicked()
{
    auto erro = [this](const QString& texto) {
        QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
    };
    auto minutosValidos = [](const QLineEdit* campo) { return campo->text().simplified().toDouble() <= 59.0; };
    if (ledtLatCentralGrau->text().isEmpty() || ledtLatCentralMinuto->text().isEmpty()
        || ledtLatCentralSegundo->text().isEmpty() || !minutosValidos(ledtLatCentralMinuto)) {
        erro(tr("Latitude inválida!"));
        return;
    }
    if (ledtLongCentralGrau->text().isEmpty() || ledtLongCentralMinuto->text().isEmpty()
        || ledtLongCentralSegundo->text().isEmpty() || !minutosValidos(ledtLongCentralMinuto)) {
        erro(tr("Longitude inválida!"));
        return;
    }
    if (getNome().isEmpty()) {
        erro(tr("Nome não pode ser nulo!"));
        return;
    }
    const qint64 desenhada = static_cast<qint64>(spbLargura->value()) * spbAltura->value();
    if (areaMinima > static_cast<double>(desenhada)) {
        erro(tr("A área deve ser maior que %1 m².\nA área desenhada possui %2 m²")
                 .arg(QString::number(areaMinima, 'g', 6))
                 .arg(desenhada));
        return;
    }
    // The corners were never computed nor given: they follow the shown centre and size.
    if (semCantos()) {
        guardados = 0;
        calcularCantos();
    }
    accept();
}

void frmAreaYmr::leAreaYmrDescricao_textChanged()
{
    const QString texto = tedtDescricao->toPlainText();
    if (texto.size() < MAX_DESCRICAO)
        return;
    disconnect(tedtDescricao, &QTextEdit::textChanged, this, &frmAreaYmr::leAreaYmrDescricao_textChanged);
    QTextCursor cursor = tedtDescricao->textCursor();
    const int posicao = cursor.position();
    tedtDescricao->setPlainText(texto.left(MAX_DESCRICAO));
    cursor = tedtDescricao->textCursor();
    cursor.setPosition(qMin(posicao, MAX_DESCRICAO));
    tedtDescricao->setTextCursor(cursor);
    connect(tedtDescricao, &QTextEdit::textChanged, this, &frmAreaYmr::leAreaYmrDescricao_textChanged);
}

void frmAreaYmr::on_ledtLatCentralGrau_textChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_ledtLatCentralMinuto_textChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_ledtLatCentralSegundo_textChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_ledtLongCentralGrau_textChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_ledtLongCentralMinuto_textChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_ledtLongCentralSegundo_textChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_spbAltura_valueChanged(const QString&) { calcularCantos(); }
void frmAreaYmr::on_spbLargura_valueChanged(const QString&) { calcularCantos(); }
