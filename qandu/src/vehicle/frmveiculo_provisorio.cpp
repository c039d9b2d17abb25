// Device panels and occurrence requests of the vehicle window: empty until built.
#include "vehicle/frmveiculo.h"

void frmVeiculo::ocultarAcessorios() {}
void frmVeiculo::ocultarSensores() {}
void frmVeiculo::ocultarAtuadores() {}
void frmVeiculo::carregarAcessorios(const dadosVeiculo&) {}
void frmVeiculo::carregarSensores(const dadosVeiculo&, const QList<uint32_t>&) {}
void frmVeiculo::carregarAtuadores(const dadosVeiculo&) {}
void frmVeiculo::mostrarDispositivo(uint32_t, uint16_t, const QString&, QLabel*, QLabel*) {}
void frmVeiculo::mostrarSensor(uint8_t, int16_t, QLabel*, QLabel*, const QList<uint32_t>&,
                               const dadosVeiculo_posicao&) {}
void frmVeiculo::getDispositivosInibidosOk(uint16_t, const QList<uint32_t>&) {}

void frmVeiculo::atualizarOcorrenciasNaoVisualizadas() {}
void frmVeiculo::carregarOcorrencias() {}
void frmVeiculo::concluirOcorrencia(dadosOcorrencia&) {}
void frmVeiculo::concluirTodasOcorrencias(dadosOcorrencia&) {}
void frmVeiculo::insOcorrencia(dadosOcorrencia) {}
void frmVeiculo::insOcorrenciasCargaInicial(QList<dadosOcorrencia>) {}
void frmVeiculo::atualizarOcorrencia(dadosOcorrencia&) {}
void frmVeiculo::atualizarOcorrenciaStatus(dadosOcorrencia&, uint8_t) {}
void frmVeiculo::requestMorePending() {}
void frmVeiculo::requestUpdateOccurrences() {}
void frmVeiculo::inserirPontoReferenciaEvento(uint64_t, QString, uint32_t, uint32_t) {}
