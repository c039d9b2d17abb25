// Command outcomes, pushed events, popups, occurrence summaries and the windows the
// main window opens on request. Filled in with their features.
#include "mainwindow/frmmain.h"

void frmMain::comandoAceito(uint16_t, uint16_t) {}

void frmMain::comandoRecusado(uint16_t, uint16_t, QString) {}

void frmMain::comandoComErro(uint16_t, uint16_t, QString) {}

void frmMain::progresso(uint16_t, uint16_t, QString) {}

void frmMain::novoEvento(uint16_t, QVariantList) {}

void frmMain::mostrarPopup() {}

void frmMain::atualizarOcorrencia(dadosOcorrencia) {}

void frmMain::atualizarOcorrenciasCargaInicial(QList<dadosOcorrencia>) {}

void frmMain::reconstruirResumoOcorrencias()
{
    resumoPendente = false;
}

void frmMain::mostrarVeiculo(uint32_t, QList<uint32_t>) {}

void frmMain::eventoSelecionado(QListWidgetItem*) {}

void frmMain::atualizarNotificacoes(uint32_t) {}

void frmMain::report(QObject*) {}

void frmMain::getRelatorioImagens(uint32_t) {}

void frmMain::abreLayoutEmbarcadoOk(const QList<QStringList>&, dadosVeiculo) {}

void frmMain::slotExibirEscolhaReiniciarQanduIdioma(char) {}

void frmMain::slotProxyAlterado() {}

void frmMain::slotEnviarUserConfigs() {}
