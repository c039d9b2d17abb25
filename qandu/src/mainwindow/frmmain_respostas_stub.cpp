// Empty bodies of the answers that the main window shows in its own windows.
#include "mainwindow/frmmain.h"

void frmMain::getNotasOk(uint16_t, QStringList, QStringList, QStringList) {}
void frmMain::relatorioMensagensOk(uint16_t, QStringList, QStringList, QStringList) {}
void frmMain::relatorioOperacaoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList, QStringList,
                                  QList<uint32_t>, QStringList) {}
void frmMain::relatorioLoginOnlineOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList, QStringList) {}
void frmMain::getLayoutWrp8Ok(uint16_t, QList<uint32_t>, QStringList, QStringList) {}
void frmMain::getDetalhesLayoutWrp8Ok(uint16_t, QStringList, QStringList, QStringList, QStringList) {}
void frmMain::getLayoutAtualWrp8Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList) {}
void frmMain::getLayoutZolbAtualOk(uint16_t, uint32_t, QString, QString) {}
void frmMain::getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList) {}
void frmMain::getMacroKx71AtualOk(dadosMacroKx71, uint16_t) {}
void frmMain::getLayoutAtualMacroKx71Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString) {}
void frmMain::getUltimaImagemOk(uint16_t, QString, QPixmap) {}
void frmMain::getLayoutAcaoEmbarcadaAtualQb900Ok(uint16_t, QList<QStringList>, char, QString) {}
void frmMain::relatorioVeiculosPanicoTeste(uint16_t, QString) {}
