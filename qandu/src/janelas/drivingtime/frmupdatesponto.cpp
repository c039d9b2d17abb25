#include "drivingtime/frmupdatesponto.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/dadosveiculo.h"
#include "core/sdebug.h"
#include "drivingtime/gravacoeslista.h"
#include "ui_frmUpdatesPonto.h"

namespace {

enum { INSERIR = 1, ATUALIZAR = 2, EXCLUIR = 3 };
// Saves and deletes of a time-clock event in flight.
const QString TIPO_AJUSTE_PONTO = QStringLiteral("ajustePonto");
// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

QDateTime semMilissegundos(const QDateTime& d)
{
    return d.addMSecs(-d.time().msec());
}

} // namespace

frmUpdatesPonto::frmUpdatesPonto(QWidget* parent, int32_t modo, int32_t motorista, cliConf* conf,
                                 const QDateTime& dataMacro, int32_t idMacro, int32_t origem,
                                 const QString& tipoEvento, int32_t veiculo, const QDateTime& dataInicial,
                                 const QDateTime& dataFinal, const QMap<QString, QString>* placas,
                                 const QVector<QDateTime>& datasMacros, const QList<stMacroAjustes>& macros)
    : QDialog(parent),
      ui(new Ui::frmUpdatesPonto),
      conf(conf),
      modo(modo),
      motorista(motorista),
      idMacro(idMacro),
      origem(origem),
      veiculo(veiculo),
      tipoEvento(tipoEvento),
      dataInicial(dataInicial),
      dataFinal(dataFinal),
      datasMacros(datasMacros),
      macros(macros),
      dataMacro(dataMacro)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    if (placas)
        placasExtras = *placas;

    QList<QPair<QString, QString>> veiculos;
    for (const dadosVeiculo& v : conf->getVeiculos())
        veiculos.append({v.getVeiplaca(), QString::number(v.getVeioid())});
    std::stable_sort(veiculos.begin(), veiculos.end(),
                     [](const QPair<QString, QString>& a, const QPair<QString, QString>& b) { return a.first < b.first; });
    ui->cbPlaca->addItem(tr("Selecione..."));
    for (const auto& v : veiculos)
        ui->cbPlaca->addItem(v.first, v.second);
    for (auto it = placasExtras.constBegin(); it != placasExtras.constEnd(); ++it) {
        ui->cbPlaca->addItem(it.value(), it.key());
        ui->cbPlaca->setItemData(ui->cbPlaca->count() - 1, QBrush(Qt::red), Qt::BackgroundRole);
    }
    ui->cbPlaca->setCurrentIndex(0);
    if (veiculo != 0)
        ui->cbPlaca->setCurrentIndex(ui->cbPlaca->findData(QString::number(veiculo)));

    const QDateTime agora = dataMacro;
    gravacao = new salvarAoAceitar(conf, this, ui->btnSalvar, TIPO_AJUSTE_PONTO);
    // The driver gone from the service: the event is saved for it no more.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_MOTORISTA || int32_t(id) != this->motorista)
            return;
        motoristaExcluido = true;
        ui->btnSalvar->setEnabled(false);
    });
    connect(this, &frmUpdatesPonto::insereMacroAjuste, conf, &cliConf::insereMacroAjuste);
    connect(this, &frmUpdatesPonto::atualizaMacroAjuste, conf, &cliConf::atualizaMacroAjuste);
    connect(this, &frmUpdatesPonto::excluirMacroAjuste, conf, &cliConf::excluirMacroAjuste);

    ui->cbJustificativa->addItem(tr("Selecione..."));
    for (const stJustificativa& j : conf->getJustificativas())
        ui->cbJustificativa->addItem(j.descricao, j.id);
    ui->cbTipoEvento->addItem(tr("Selecione..."));
    for (const QStringList& t : conf->getTiposTempoDirecao())
        ui->cbTipoEvento->addItem(t.value(1), t.value(0));
    if (modo == ATUALIZAR) {
        const int i = ui->cbTipoEvento->findText(tipoEvento, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ui->cbTipoEvento->setCurrentIndex(i > 0 ? i : 0);
    }
    ui->dtData->setDateTime(agora);
    if (modo == EXCLUIR)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->lbData, ui->dtData, ui->lbTipoEvento, ui->cbTipoEvento,
                                                          ui->lbPlaca, ui->cbPlaca})
            w->hide();
}

frmUpdatesPonto::~frmUpdatesPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

bool frmUpdatesPonto::validarCampos()
{
    auto recusar = [](const QString& titulo, const QString& texto, QWidget* foco) {
        QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
        if (foco)
            foco->setFocus();
        return false;
    };
    const bool gravar = modo == INSERIR || modo == ATUALIZAR;
    if (modo == INSERIR && ui->cbPlaca->currentIndex() <= 0)
        return recusar(tr("Campo deve ser informado"), tr("Placa deve ser informada!"), ui->cbPlaca);
    if (gravar && ui->cbTipoEvento->currentIndex() <= 0)
        return recusar(tr("Campo deve ser informado"), tr("Tipo de Evento deve ser informado!"), ui->cbTipoEvento);
    if (ui->cbJustificativa->currentIndex() <= 0)
        return recusar(tr("Campo deve ser informado"), tr("Justificativa deve ser informada!"), ui->cbJustificativa);
    const QDateTime d = ui->dtData->dateTime();
    if (gravar && (d < dataInicial || d > dataFinal)) {
        QMessageBox caixa(QMessageBox::Question, tr("Data fora do intervalo de busca!"),
                          tr("Deseja realmente incluir um ajuste de ponto com data fora do intervalo selecionado?"),
                          QMessageBox::NoButton, this);
        QPushButton* sim = caixa.addButton(tr("&Sim"), QMessageBox::YesRole);
        caixa.addButton(tr("&Não"), QMessageBox::NoRole);
        caixa.setDefaultButton(sim);
        caixa.exec();
        if (caixa.clickedButton() != sim) {
            ui->dtData->setFocus();
            return false;
        }
    }
    if (!gravar || ui->cbPlaca->currentIndex() <= 0)
        return true;

    const dadosVeiculo v = conf->getVeiculo(ui->cbPlaca->currentData().toInt());
    const QDateTime dSeg = semMilissegundos(d);
    const int32_t tipo = ui->cbTipoEvento->currentData().toInt();
    // The edited event itself is no neighbour and no clash: a change of only the
    // justification or the plate keeps its date-time and type.
    auto eProprio = [this](const stMacroAjustes& m) {
        return modo == ATUALIZAR && int32_t(m.idMacro) == idMacro && int32_t(m.origem) == origem;
    };
    for (const stMacroAjustes& m : qAsConst(macros)) {
        if (eProprio(m) || semMilissegundos(m.dataHora) != dSeg)
            continue;
        if (modo == INSERIR || ui->cbTipoEvento->currentText() == tipoEvento)
            return recusar(tr("Existe um evento nesta data e hora"),
                           tr("Já existe um evento nesta data e hora: ") + d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                               + tr(". Por favor, escolha outro horário."),
                           ui->dtData);
    }

    QList<stMacroAjustes> ordenadas;
    for (const stMacroAjustes& m : qAsConst(macros))
        if (!eProprio(m))
            ordenadas.append(m);
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const stMacroAjustes& a, const stMacroAjustes& b) { return a.dataHora < b.dataHora; });
    const stMacroAjustes* anterior = nullptr;
    const stMacroAjustes* proxima = nullptr;
    for (const stMacroAjustes& m : qAsConst(ordenadas)) {
        if (m.dataHora < d)
            anterior = &m;
        if (m.dataHora > d) {
            proxima = &m;
            break;
        }
    }
    const stMacroAjustes* proprio = nullptr;
    for (const stMacroAjustes& m : qAsConst(macros))
        if (eProprio(m))
            proprio = &m;
    const bool mudouTipo = modo == INSERIR || (proprio && int32_t(proprio->tipo) != tipo);
    if (mudouTipo && ((anterior && int32_t(anterior->tipo) == tipo) || (proxima && int32_t(proxima->tipo) == tipo))) {
        QMessageBox::critical(this, tr("Evento duplicado"),
                              tr("Não é possível registrar a mesma marcação de ponto repetida. Por favor, verifique "
                                 "e tente novamente."),
                              QMessageBox::Ok);
        return false;
    }

    const QDateTime criacao = v.getVeidtcriacao();
    if (criacao.isValid() && criacao > d) {
        bool mesDoPeriodo = false;
        for (const QDateTime& x : qAsConst(datasMacros))
            mesDoPeriodo = mesDoPeriodo || (x.date().year() == d.date().year() && x.date().month() == d.date().month());
        if (!(d >= dataInicial && d <= dataFinal && mesDoPeriodo))
            return recusar(tr("Data anterior a instalação do veículo"),
                           tr("A data deve ser posterior a instalação do veículo! Veículo cadastrado em ")
                               + criacao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                           ui->dtData);
    }
    return true;
}

void frmUpdatesPonto::on_btnSalvar_clicked()
{
    // One click, one save: the answer to the last one is awaited.
    if (motoristaExcluido || gravacao->aguardando() || !validarCampos())
        return;
    const QDateTime d = ui->dtData->dateTime();
    const int32_t placa = ui->cbPlaca->currentData().toInt();
    const int32_t tipo = ui->cbTipoEvento->currentData().toInt();
    const int32_t justificativa = ui->cbJustificativa->currentData().toInt();
    // Closed when the service accepts it; refused or unanswered, the edit stays.
    const uint32_t id = modo == INSERIR ? 0 : uint32_t(idMacro);
    gravacao->enviar(
        id,
        [&] {
            if (modo == INSERIR)
                emit insereMacroAjuste(this, d, motorista, placa, tipo, justificativa);
            else if (modo == ATUALIZAR)
                emit atualizaMacroAjuste(this, origem, idMacro, d, motorista, placa, tipo, justificativa);
            else
                emit excluirMacroAjuste(this, origem, idMacro, justificativa);
        },
        modo == EXCLUIR);
}

void frmUpdatesPonto::on_btnCancelar_clicked()
{
    reject();
}
