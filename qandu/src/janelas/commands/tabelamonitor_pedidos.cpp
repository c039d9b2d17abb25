// Command slots of the monitor table that ask no text: pause GPRS and masking confirmed,
// the panic test, one-click requests, the terminal's current layouts, the last image,
// the latest notes, the vehicle on the map and the web chat.
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "commands/botoesdialogo.h"
#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"
#include "widgets/perguntasimnao.h"

namespace {

// Serial-port code of a Zolb keypad terminal.
constexpr uint8_t SERIAL_ZOLB = 238;

} // namespace

void tabelaMonitor::pedidoConfirmado(const QString& pergunta, SinalPedido sinal)
{
    if (veiculoDoComando() == 0)
        return;
    if (!perguntarSimNao(this, tr("Envio de comando"), pergunta, tr("&Sim"), tr("&Não")))
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit(this->*sinal)(this, veioid);
}

void tabelaMonitor::pedidoDaLinha(SinalPedido sinal)
{
    if (const uint32_t veioid = veiculoDoComando())
        emit(this->*sinal)(this, veioid);
}

void tabelaMonitor::cmdPausarGprs()
{
    pedidoConfirmado(tr("Tem certeza que deseja pausar conexão GPRS?"), &tabelaMonitor::pausarGprs);
}

void tabelaMonitor::cmdMascaramentoEntradas()
{
    pedidoConfirmado(tr("Tem certeza que deseja mascarar entradas?"), &tabelaMonitor::mascaramentoEntradas);
}

void tabelaMonitor::cmdMascaramentoSaidas()
{
    pedidoConfirmado(tr("Tem certeza que deseja mascarar saídas?"), &tabelaMonitor::mascaramentoSaidas);
}

void tabelaMonitor::cmdPanicoTeste()
{
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0 || !conf)
        return;
    const QString placa = conf->getVeiculo(veioid).getVeiplaca();
    const QString pergunta = tr("Tem certeza que deseja atribuir pânico teste para este veí\u00ad"
                                "culo(Placa: ") + placa
                             + tr(") ?");
    if (perguntarSimNao(this, tr("Pânico teste"), pergunta, tr("&Sim"), tr("&Não")))
        emit insPanicoTeste(this, veioid, placa);
}

void tabelaMonitor::cmdLast() { pedidoDaLinha(&tabelaMonitor::last); }
void tabelaMonitor::cmdAtiAnaliseRef() { pedidoDaLinha(&tabelaMonitor::atiAnaliseRef); }
void tabelaMonitor::cmdDesAnaliseRef() { pedidoDaLinha(&tabelaMonitor::desAnaliseRef); }
void tabelaMonitor::cmdGetGrupoAtual() { pedidoDaLinha(&tabelaMonitor::getGrupoAtual); }
void tabelaMonitor::cmdGetAcaoEmbarcadaAtual() { pedidoDaLinha(&tabelaMonitor::getAcaoEmbarcadaAtual); }
void tabelaMonitor::cmdGetLayoutAtualWrp8() { pedidoDaLinha(&tabelaMonitor::getLayoutAtualWrp8); }
void tabelaMonitor::cmdGetLayoutAtualKx71() { pedidoDaLinha(&tabelaMonitor::getLayoutAtualKx71); }

void tabelaMonitor::cmdGetLayoutAtual()
{
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0 || !conf)
        return;
    // Only serial port 0 tells a Zolb terminal.
    if (conf->getVeiculo(veioid).getVeiserial0() == SERIAL_ZOLB)
        emit getLayoutZolbAtual(this, veioid);
    else
        emit getLayoutAtual(this, veioid);
}

void tabelaMonitor::cmdGetLayoutAtualAvl()
{
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0 || !conf)
        return;
    if (conf->getVeiculo(veioid).getVeisatelital() != 0)
        emit getLayoutAtualAvl(this, veioid);
}

void tabelaMonitor::cmdGetUltimaImagem()
{
    // Image 0: the vehicle's latest.
    if (const uint32_t veioid = veiculoDoComando())
        emit getUltimaImagem(this, veioid, 0);
}

void tabelaMonitor::cmdGetNotas()
{
    if (veiculoDoComando() == 0)
        return;
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("dlgNotas"));
    auto* linha = new QHBoxLayout(&janela);
    auto* rotulo = new QLabel(tr("Quantidade"), &janela);
    auto* quantidade = new QSpinBox(&janela);
    quantidade->setObjectName(QStringLiteral("spnQuantidade"));
    quantidade->setRange(1, 100);
    quantidade->setValue(10);
    quantidade->setToolTip(tr("Máximo de 100 notas"));
    linha->addWidget(rotulo);
    linha->addWidget(quantidade);
    adicionarOkCancelar(&janela, linha);
    if (janela.exec() != QDialog::Accepted)
        return;
    if (const uint32_t veioid = veiculoDoComando())
        emit getNotas(this, veioid, uint32_t(quantidade->value()));
}

void tabelaMonitor::cmdVerMapa()
{
    const uint32_t veioid = veiculoDoComando();
    if (veioid == 0 || !conf)
        return;
    const dadosVeiculo_posicao posicao = conf->getVeiculo_posicao(veioid);
    emit verMapa(posicao.getVeiplatitude(), posicao.getVeiplongitude(), true);
    filtrar(conf->getVeiculo(veioid).getVeiplaca());
}

void tabelaMonitor::cmdChatOnline()
{
    // The page is the same for every vehicle; it opens with none as well.
    const uint32_t veioid = veiculoDoComando();
    emit mostraTelaChatLogin(conf && veioid ? conf->getVeiculo(veioid).getVeiplaca() : QString());
}
