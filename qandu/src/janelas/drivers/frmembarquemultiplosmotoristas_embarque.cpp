// Embark and disembark batches of the bulk driver embark window, and their answers.
#include <QItemSelectionModel>
#include <QMessageBox>

#include <algorithm>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/frmembarquemultiplosmotoristas.h"
#include "ui_frmEmbarqueMultiplosMotoristas.h"
#include "widgets/esperagravacao.h"
#include "widgets/perguntasimnao.h"

namespace {

// A vehicle's driver list (180, 181) and its embarked-driver request (222) in flight; a
// deleted driver.
const QString TIPO_MOTORISTAS_VEICULO = QStringLiteral("motoristasVeiculo");
const QString TIPO_CONSULTA = QStringLiteral("embarcadosVeiculo");
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

enum { ADICIONANDO = 0, SUBSTITUINDO = 1 };
enum { V_ID = 0, V_PLACA = 1, V_MODELO = 2 };

// Acknowledgement kinds of codes 180 and 181.
enum { ENVIADO = 0, ENVIADO_SEM_REMOVER = 1, FALHA_LOGIN = 2 };

const QColor PRETO(0, 0, 0);
const QColor FALHA(250, 128, 114);

QStringList linhasResultado()
{
    return {frmEmbarqueMultiplosMotoristas::tr("- Comando enviado com sucesso."),
            frmEmbarqueMultiplosMotoristas::tr("- Existem motoristas que não puderam ser removidos pois foram "
                                               "embarcados por outro usuário (Consulte o relatório)."),
            QStringLiteral("<font color=\"red\">")
                + frmEmbarqueMultiplosMotoristas::tr("- Falha no embarque para o(s) veí\u00AD" "culo(s) marcado(s) em "
                                                     "vermelho - Existe o mesmo login já embarcado por outro usuário "
                                                     "(Consulte o relatório).")
                + QStringLiteral("</font>")};
}

} // namespace

QList<uint32_t> frmEmbarqueMultiplosMotoristas::idsSelecionados(const QTableWidget* tabela, int coluna)
{
    // The rows whose name cell is selected, in selection order, read from the ranges: a
    // thousand selected rows are not listed cell by cell.
    QList<uint32_t> ids;
    if (tabela->isColumnHidden(1))
        return ids;
    const QAbstractItemModel* modelo = tabela->model();
    for (const QItemSelectionRange& faixa : tabela->selectionModel()->selection()) {
        if (faixa.left() > 1 || faixa.right() < 1)
            continue;
        for (int linha = faixa.top(); linha <= faixa.bottom(); ++linha) {
            const Qt::ItemFlags marcas = modelo->index(linha, 1).flags();
            if (tabela->isRowHidden(linha) || !(marcas & Qt::ItemIsSelectable) || !(marcas & Qt::ItemIsEnabled)
                || !tabela->item(linha, 1))
                continue;
            if (const QTableWidgetItem* celula = tabela->item(linha, coluna))
                ids << celula->text().toUInt();
        }
    }
    return ids;
}

void frmEmbarqueMultiplosMotoristas::limparResultado()
{
    QTableWidget* t = ui->tbwPlaca;
    const auto pintar = [t](int linha) {
        for (int c : {int(V_PLACA), int(V_MODELO)})
            if (QTableWidgetItem* item = t->item(linha, c))
                item->setForeground(PRETO);
    };
    // Once after a fill every row; then only the rows painted as failed since.
    if (!placasPretas) {
        for (int i = 0; i < t->rowCount(); ++i)
            pintar(i);
        placasPretas = true;
    } else {
        for (int linha : qAsConst(linhasFalha))
            pintar(linha);
    }
    linhasFalha.clear();
    // Emptied, not cleared: the rich-text label keeps its document for the next result.
    ui->label_alert->setText(QString());
}

bool frmEmbarqueMultiplosMotoristas::embarqueJaEnviado(QList<uint32_t> veiculos, QList<uint32_t> motoristas,
                                                       int tipo) const
{
    if (ultimosVeiculos.isEmpty() && ultimosMotoristas.isEmpty())
        return false;
    QList<uint32_t> ultVeiculos = ultimosVeiculos;
    QList<uint32_t> ultMotoristas = ultimosMotoristas;
    for (QList<uint32_t>* l : {&veiculos, &motoristas, &ultVeiculos, &ultMotoristas})
        std::sort(l->begin(), l->end());
    return veiculos == ultVeiculos && motoristas == ultMotoristas && tipo == ultimoTipo;
}

bool frmEmbarqueMultiplosMotoristas::confirmar(const QString& texto)
{
    return perguntarSimNao(this, windowTitle(), texto, tr("&Sim"), tr("&Não"));
}

void frmEmbarqueMultiplosMotoristas::enfileirar(const QList<uint32_t>& veiculos, Mudanca mudanca,
                                                const QList<uint32_t>& motoristas)
{
    for (uint32_t veioid : veiculos) {
        filas[veioid].operacoes << Operacao{mudanca, motoristas};
        avancar(veioid);
    }
}

void frmEmbarqueMultiplosMotoristas::avancar(uint32_t veioid)
{
    for (;;) {
        auto f = filas.find(veioid);
        if (f == filas.end())
            return;
        // Forgotten once nothing is left: the next batch asks the service again.
        if (f->operacoes.isEmpty()) {
            if (f->consulta < 0)
                filas.erase(f);
            return;
        }
        // One request of the vehicle at a time, a write of another window's included.
        if (f->consulta >= 0 || conf->gravacoes()->pendente(TIPO_MOTORISTAS_VEICULO, veioid))
            return;
        const Operacao op = f->operacoes.first();
        const bool somar = op.mudanca == Mudanca::Adicionar || op.mudanca == Mudanca::Remover;
        if (somar && !f->baseConhecida) {
            const int ticket = gravacao::enviar(conf, this, TIPO_CONSULTA, veioid,
                                                [this, veioid] { emit getMotoristasEmbarcados(this, veioid); });
            f = filas.find(veioid);
            if (f == filas.end())
                return;
            if (ticket < 0) {
                filas.erase(f);
                return;
            }
            f->consulta = ticket;
            consultas.insert(uint16_t(ticket), veioid);
            return;
        }
        f->operacoes.removeFirst();
        QList<uint32_t> lista;
        if (op.mudanca == Mudanca::Substituir) {
            lista = op.motoristas;
        } else if (somar) {
            lista = f->base;
            for (uint32_t m : op.motoristas) {
                if (op.mudanca == Mudanca::Remover)
                    lista.removeOne(m);
                else if (!lista.contains(m))
                    lista << m;
            }
        }
        f->baseConhecida = false;
        for (uint32_t m : qAsConst(motoristasExcluidos))
            lista.removeAll(m);
        const int ticket = op.mudanca == Mudanca::RemoverTodos
            ? gravacao::enviar(conf, this, TIPO_MOTORISTAS_VEICULO, veioid,
                               [this, veioid] { emit desassociarMotoristasVeiculo(this, veioid); })
            : gravacao::enviar(conf, this, TIPO_MOTORISTAS_VEICULO, veioid,
                               [this, veioid, &lista] { emit associarMotoristasVeiculo(this, veioid, lista); });
        if (ticket >= 0)
            enviados.insert(uint16_t(ticket), lista);
    }
}

void frmEmbarqueMultiplosMotoristas::gravacaoTerminada(const QString& tipo, uint32_t id, int resultado,
                                                       uint16_t ticket)
{
    if (tipo == TIPO_CONSULTA) {
        // A refused or lost request of the embarked drivers: the vehicle's waiting batches go.
        if (resultado != gravacoesPendentes::Aceita && consultas.contains(ticket)) {
            consultas.remove(ticket);
            filas.remove(id);
        }
        return;
    }
    if (tipo != TIPO_MOTORISTAS_VEICULO)
        return;
    const bool meu = enviados.contains(ticket);
    const QList<uint32_t> lista = enviados.take(ticket);
    const bool inteiro = !naoAplicados.remove(ticket);
    const auto f = filas.find(id);
    if (f == filas.end())
        return;
    // The list this window sent and the service took whole is the next change's base;
    // otherwise the service is asked again.
    f->baseConhecida = meu && inteiro && resultado == gravacoesPendentes::Aceita
                       && !conf->gravacoes()->pendente(TIPO_MOTORISTAS_VEICULO, id);
    f->base = f->baseConhecida ? lista : QList<uint32_t>();
    avancar(id);
}

void frmEmbarqueMultiplosMotoristas::motoristaExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_MOTORISTA)
        return;
    motoristasExcluidos.insert(id);
    const QString texto = QString::number(id);
    for (int i = listaMotoristas.size() - 1; i >= 0; --i)
        if (listaMotoristas.at(i).value(0) == texto)
            listaMotoristas.removeAt(i);
    QTableWidget* t = ui->tbwMotoristas;
    for (int i = t->rowCount() - 1; i >= 0; --i)
        if (const QTableWidgetItem* item = t->item(i, 0))
            if (item->text() == texto)
                t->removeRow(i);
    for (FilaVeiculo& f : filas)
        for (Operacao& op : f.operacoes)
            op.motoristas.removeAll(id);
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarAdicionando_clicked()
{
    // Taken before the question: a batch in flight and a cancelled click change nothing.
    const QList<uint32_t> veiculos = idsSelecionados(ui->tbwPlaca, V_ID);
    const QList<uint32_t> motoristas = idsSelecionados(ui->tbwMotoristas, 0);
    if (veiculos.isEmpty() || motoristas.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um motorista e um veí\u00AD" "culo para embarcar!"));
        return;
    }
    if (!confirmar(tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí\u00AD" "culo(s) selecionado(s) ?")))
        return;
    if (embarqueJaEnviado(veiculos, motoristas, ADICIONANDO)) {
        QMessageBox::critical(this, windowTitle(),
                              tr("Embarque já enviado.\nAcompanhe a execução através do relatório de comandos!"));
        return;
    }
    ultimoTipo = ADICIONANDO;
    ultimosVeiculos = veiculos;
    ultimosMotoristas = motoristas;
    limparResultado();
    enfileirar(veiculos, Mudanca::Adicionar, motoristas);
}

void frmEmbarqueMultiplosMotoristas::on_btnEmbarcarSubistituindo_clicked()
{
    const QList<uint32_t> veiculos = idsSelecionados(ui->tbwPlaca, V_ID);
    const QList<uint32_t> motoristas = idsSelecionados(ui->tbwMotoristas, 0);
    if (veiculos.isEmpty() || motoristas.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um motorista e um veí\u00AD" "culo para embarcar!"));
        return;
    }
    if (!confirmar(tr("Tem certeza que deseja embarcar o(s) motorista(s) no(s) veí\u00AD" "culo(s) selecionado(s) ?")))
        return;
    if (embarqueJaEnviado(veiculos, motoristas, SUBSTITUINDO)) {
        QMessageBox::critical(this, windowTitle(),
                              tr("Embarque já enviado.\nAcompanhe a execução através do relatório de comandos!"));
        return;
    }
    ultimoTipo = SUBSTITUINDO;
    ultimosVeiculos = veiculos;
    ultimosMotoristas = motoristas;
    limparResultado();
    enfileirar(veiculos, Mudanca::Substituir, motoristas);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarMotoristaSel_clicked()
{
    const QList<uint32_t> veiculos = idsSelecionados(ui->tbwPlaca, V_ID);
    const QList<uint32_t> motoristas = idsSelecionados(ui->tbwMotoristas, 0);
    if (veiculos.isEmpty() || motoristas.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Selecione pelo menos um motorista e um veí\u00AD" "culo para desembarcar!"));
        return;
    }
    if (!confirmar(
            tr("Tem certeza que deseja desembarcar o(s) motorista(s) no(s) veí\u00AD" "culo(s) selecionado(s) ?")))
        return;
    limparResultado();
    enfileirar(veiculos, Mudanca::Remover, motoristas);
}

void frmEmbarqueMultiplosMotoristas::on_btnDesembarcarTodos_clicked()
{
    const QList<uint32_t> veiculos = idsSelecionados(ui->tbwPlaca, V_ID);
    if (veiculos.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("Selecione pelo menos um veí\u00AD" "culo para desembarcar!"));
        return;
    }
    if (!confirmar(tr("Tem certeza que deseja desembarcar todos o(s) motorista(s) no(s) veí\u00AD" "culo(s) "
                      "selecionado(s) ?")))
        return;
    limparResultado();
    enfileirar(veiculos, Mudanca::RemoverTodos, {});
}

void frmEmbarqueMultiplosMotoristas::getMotoristasEmbarcadosOk(uint16_t nrTicket, QList<uint32_t> ids, QStringList,
                                                               QList<uint32_t>, QStringList, QStringList, char,
                                                               QString)
{
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this)
        return;
    const uint32_t veioid = c.dados.toUInt();
    SDEBUG(1, " > getMotoristasEmbarcadosOk() %u %d\n", veioid, ids.size());
    // Only the answer to a queue's request sends, with the vehicle's waiting changes.
    const auto consulta = consultas.find(nrTicket);
    if (consulta == consultas.end())
        return;
    consultas.erase(consulta);
    const auto f = filas.find(veioid);
    if (f == filas.end() || f->consulta != int(nrTicket))
        return;
    f->consulta = -1;
    // A write of another window's crossed the request: asked again once it is answered.
    f->baseConhecida = !conf->gravacoes()->pendente(TIPO_MOTORISTAS_VEICULO, veioid);
    f->base = ids;
    avancar(veioid);
}

void frmEmbarqueMultiplosMotoristas::comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t nrTicket,
                                                                            uint32_t tipo)
{
    SDEBUG(1, " > comandoAceitoEmbarqueMotoristaMultiplo() %u\n", tipo);
    stComando c;
    // Drivers not removed, or not embarked: what the service holds is asked again.
    if (tipo != ENVIADO && enviados.contains(nrTicket))
        naoAplicados.insert(nrTicket);
    if (tipo == FALHA_LOGIN) {
        c = conf->getComando(nrTicket);
        if (c.solicitante != this)
            return;
    }
    // Translated once: a batch brings an acknowledgement per vehicle.
    if (linhasDoResultado.isEmpty())
        linhasDoResultado = linhasResultado();
    const QString& linhaSucesso = linhasDoResultado.at(0);
    const QString& linhaNaoRemovidos = linhasDoResultado.at(1);
    const QString& linhaFalha = linhasDoResultado.at(2);
    const QString atual = ui->label_alert->text();
    bool sucesso = atual.contains(linhaSucesso);
    bool naoRemovidos = atual.contains(linhaNaoRemovidos);
    bool falha = atual.contains(linhaFalha);
    sucesso = sucesso || naoRemovidos;
    switch (tipo) {
    case ENVIADO:
        sucesso = true;
        break;
    case ENVIADO_SEM_REMOVER:
        sucesso = naoRemovidos = true;
        break;
    case FALHA_LOGIN: {
        falha = true;
        QTableWidget* t = ui->tbwPlaca;
        const QString veioid = c.dados.toString();
        for (int i = 0; i < t->rowCount(); ++i) {
            const QTableWidgetItem* id = t->item(i, V_ID);
            if (!id || id->text() != veioid)
                continue;
            for (int col : {int(V_PLACA), int(V_MODELO)})
                if (QTableWidgetItem* item = t->item(i, col))
                    item->setForeground(FALHA);
            linhasFalha << i;
            for (int col = 0; col < t->columnCount(); ++col)
                if (QTableWidgetItem* item = t->item(i, col))
                    item->setSelected(false);
            break;
        }
        break;
    }
    default:
        break;
    }
    QString texto;
    if (sucesso)
        texto += linhaSucesso + QStringLiteral("<br/>");
    if (naoRemovidos)
        texto += linhaNaoRemovidos + QStringLiteral("<br/>");
    if (falha)
        texto += linhaFalha + QStringLiteral("<br/>");
    // Most acknowledgements of a batch leave the summary as it is.
    if (texto != atual)
        ui->label_alert->setText(texto);
}
