#include "drivingtime/frmcadtdparametros.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QRegExpValidator>

#include "core/sdebug.h"
#include "ui_frmCadTDParametros.h"
#include "widgets/valorguardado.h"

namespace {
const QString zero = QStringLiteral("00:00");
// Largest duration the "99:99" mask can show.
const int maximoMascara = 99 * 60 + 59;
}

frmCadTDParametros::frmCadTDParametros(QWidget* parent, stTempoDirecaoRegra* regra, QStringList nomesRegras)
    : QDialog(parent), ui(new Ui::frmCadTDParametros), regra(regra)
{
    ui->setupUi(this);
    setWindowTitle(tr("Tempo de Direção - Regras"));
    ui->edtJornadasSemana->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[0-9]{1}")), this));
    for (QLineEdit* campo : camposHora())
        configurarCampoHora(campo);
    this->nomesRegras = nomesRegras;
    nomeInicial = regra->nome;
    carregarRegra();
}

frmCadTDParametros::~frmCadTDParametros()
{
    delete ui;
}

QList<QLineEdit*> frmCadTDParametros::camposHora() const
{
    return {ui->edtJornada, ui->edtConducaoDiaria, ui->edtConducaoContinua, ui->edtDescansoAnterior,
            ui->edtParadas, ui->edtDescansoSemana, ui->edtTrocaJornada, ui->edtAlmoco, ui->edtHrsTrabSemana,
            ui->edtHrsDirSemana, ui->edtLimJornada, ui->edtTrocaTurno, ui->editHrExPermTbt};
}

void frmCadTDParametros::configurarCampoHora(QLineEdit* campo)
{
    campo->setInputMask(QStringLiteral("99:99"));
    campo->setMaxLength(5);
    connect(campo, &QLineEdit::textChanged, this, &frmCadTDParametros::onTextChanged);
    connect(campo, &QLineEdit::textEdited, this, [this, campo] { editados.insert(campo); });
}

int frmCadTDParametros::horaParaMinutos(const QString& texto)
{
    const int p = texto.indexOf(QLatin1Char(':'));
    const QString horas = p < 0 ? texto : texto.left(p);
    const QString minutos = p < 0 ? QString() : texto.mid(p + 1);
    return horas.toInt() * 60 + minutos.toInt();
}

QString frmCadTDParametros::minutosParaHora(int minutos)
{
    return QString::asprintf("%02d:%02d", minutos / 60, minutos % 60);
}

void frmCadTDParametros::carregarRegra()
{
    SDEBUG(1, " %s\n", " > carregarRegra()");
    const bool nova = regra->id == -1;
    const QList<QPair<QLineEdit*, int>> duracoes = {
        {ui->edtJornada, regra->jornada},
        {ui->edtConducaoDiaria, regra->conducaoDiaria},
        {ui->edtConducaoContinua, regra->conducaoContinua},
        {ui->edtDescansoAnterior, regra->descansoAnterior},
        {ui->edtParadas, regra->paradas},
        {ui->edtDescansoSemana, regra->descansoSemana},
        {ui->edtTrocaJornada, regra->trocaJornada},
        {ui->edtAlmoco, regra->almoco},
        {ui->edtHrsTrabSemana, regra->hrsTrabSemana},
        {ui->edtHrsDirSemana, regra->hrsDirSemana},
        {ui->edtLimJornada, regra->limJornada},
        {ui->edtTrocaTurno, regra->trocaTurno},
        {ui->editHrExPermTbt, regra->hrExtraPermitida},
    };
    mostrarNomeGuardado(ui->edtNome, nova ? QString() : regra->nome);
    for (const auto& d : duracoes) {
        d.first->setText(nova ? zero : minutosParaHora(std::min(std::max(d.second, 0), maximoMascara)));
    }
    ui->edtJornadasSemana->setText(nova ? QString() : QString::number(regra->jornadasSemana));

    const bool refeicao = ui->edtLimJornada->text() != zero;
    ui->chkDescsRefeicao->setChecked(refeicao);
    ui->edtLimJornada->setEnabled(refeicao);
    const bool turno = ui->edtTrocaTurno->text() != zero;
    ui->chkHabTrocaTurno->setChecked(turno);
    ui->edtTrocaTurno->setEnabled(turno);

    ui->chkHabTempoEspera->setVisible(true);
    ui->chkHabTempoEspera->setChecked(regra->tempoEspera == 1);

    if (regra->id == 0 || regra->id == 1) {
        const QList<QWidget*> somenteConsulta = {
            ui->edtNome, ui->edtJornada, ui->edtAlmoco, ui->edtConducaoContinua, ui->edtConducaoDiaria,
            ui->edtDescansoAnterior, ui->edtJornadasSemana, ui->edtParadas, ui->edtDescansoSemana,
            ui->edtTrocaJornada, ui->btnSalvar, ui->edtHrsTrabSemana, ui->edtHrsDirSemana, ui->chkDescsRefeicao,
            ui->chkHabTrocaTurno, ui->editHrExPermTbt, ui->chkHabTempoEspera};
        for (QWidget* w : somenteConsulta)
            w->setEnabled(false);
    }
}

void frmCadTDParametros::onTextChanged(QString text)
{
    auto* campo = qobject_cast<QLineEdit*>(sender());
    if (campo == nullptr)
        return;
    const int p = text.indexOf(QLatin1Char(':'));
    if (p < 0)
        return;
    const int horas = text.left(p).toInt();
    const int minutos = text.mid(p + 1).toInt();
    if (minutos > 59)
        campo->setText(QString::asprintf("%02d:%02d", horas, 59));
}

void frmCadTDParametros::on_chkDescsRefeicao_clicked(bool checked)
{
    if (!checked)
        ui->edtLimJornada->setText(zero);
    ui->edtLimJornada->setEnabled(checked);
}

void frmCadTDParametros::on_chkHabTrocaTurno_clicked(bool checked)
{
    if (!checked)
        ui->edtTrocaTurno->setText(zero);
    ui->edtTrocaTurno->setEnabled(checked);
}

bool frmCadTDParametros::validarCampos()
{
    bool ok = true;
    auto falha = [&](const QString& texto, QLineEdit* foco) {
        QMessageBox::critical(this, tr("Erro"), texto, QMessageBox::Ok);
        foco->setFocus();
        ok = false;
    };
    if (ui->edtNome->text().isEmpty())
        falha(tr("O campo Nome não pode ser vazio."), ui->edtNome);
    if (ui->chkDescsRefeicao->isChecked() && ui->edtLimJornada->text() == zero)
        falha(tr("Limite da jornada total para desconsiderar refeição deve ser maior que 00:00!"), ui->edtLimJornada);
    if (ui->chkHabTrocaTurno->isChecked() && ui->edtTrocaTurno->text() == zero)
        falha(tr("Limite de Troca de Turno deve ser maior que 00:00!"), ui->edtTrocaTurno);
    if (ui->chkDescsRefeicao->isChecked() && ui->edtLimJornada->text() != zero) {
        const QStringList lim = ui->edtLimJornada->text().split(QLatin1Char(':'));
        const QStringList jor = ui->edtJornada->text().split(QLatin1Char(':'));
        const int limH = lim.value(0).toInt(), limM = lim.value(1).toInt();
        const int jorH = jor.value(0).toInt(), jorM = jor.value(1).toInt();
        if (limH > jorH || (limH == jorH && limM >= jorM)) {
            falha(tr("Limite da jornada total para desconsiderar refeição deve ser menor que a Jornada!"),
                  ui->edtLimJornada);
            ui->edtLimJornada->setText(zero);
        }
    }
    if (ui->editHrExPermTbt->text() != zero && horaParaMinutos(ui->editHrExPermTbt->text()) > 720)
        falha(tr("O máximo de Hora Extra Permitida(somente tablet) é de 12h!"), ui->editHrExPermTbt);
    return ok;
}

int frmCadTDParametros::minutosDoCampo(QLineEdit* campo, int guardado) const
{
    if (!editados.contains(campo) && guardado > maximoMascara && campo->text() == minutosParaHora(maximoMascara))
        return guardado;
    return horaParaMinutos(campo->text());
}

void frmCadTDParametros::on_btnSalvar_clicked()
{
    if (!validarCampos())
        return;
    regra->nome = ui->edtNome->text();
    regra->jornada = minutosDoCampo(ui->edtJornada, regra->jornada);
    regra->conducaoDiaria = minutosDoCampo(ui->edtConducaoDiaria, regra->conducaoDiaria);
    regra->conducaoContinua = minutosDoCampo(ui->edtConducaoContinua, regra->conducaoContinua);
    regra->descansoAnterior = minutosDoCampo(ui->edtDescansoAnterior, regra->descansoAnterior);
    regra->paradas = minutosDoCampo(ui->edtParadas, regra->paradas);
    regra->descansoSemana = minutosDoCampo(ui->edtDescansoSemana, regra->descansoSemana);
    regra->trocaJornada = minutosDoCampo(ui->edtTrocaJornada, regra->trocaJornada);
    regra->almoco = minutosDoCampo(ui->edtAlmoco, regra->almoco);
    regra->hrsTrabSemana = minutosDoCampo(ui->edtHrsTrabSemana, regra->hrsTrabSemana);
    regra->hrsDirSemana = minutosDoCampo(ui->edtHrsDirSemana, regra->hrsDirSemana);
    regra->limJornada = minutosDoCampo(ui->edtLimJornada, regra->limJornada);
    regra->trocaTurno = minutosDoCampo(ui->edtTrocaTurno, regra->trocaTurno);
    regra->hrExtraPermitida = minutosDoCampo(ui->editHrExPermTbt, regra->hrExtraPermitida);
    regra->jornadasSemana = ui->edtJornadasSemana->text().toInt();
    regra->tempoEspera = ui->chkHabTempoEspera->isChecked() ? 1 : 0;

    if (nomesRegras.contains(regra->nome) && nomeInicial != regra->nome) {
        QMessageBox::critical(this, tr("Erro"), tr("A regra com nome ") + regra->nome + tr(" já existe!"));
        return;
    }
    accept();
}

void frmCadTDParametros::on_btnCancelar_clicked()
{
    reject();
}
