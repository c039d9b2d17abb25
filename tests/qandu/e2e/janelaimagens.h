// The image report window wired to a station's principal connection and replies, as the main
// window wires it.
#pragma once

#include "link/comandos.h"
#include "reports/frmrelatorioimagens.h"
#include "link/tcpclient.h"

inline void ligarRelatorioImagens(frmRelatorioImagens* j, tcpClient* t, comandos* c)
{
    QObject::connect(j, &frmRelatorioImagens::getUltimaImagem, t, &tcpClient::getUltimaImagem);
    QObject::connect(j, &frmRelatorioImagens::getListaPosImagem, t, &tcpClient::getListaPosImagem);
    QObject::connect(j, &frmRelatorioImagens::getPontoReferencia, t, &tcpClient::getPontoReferencia);
    QObject::connect(j, &frmRelatorioImagens::requisitarImagem, t, &tcpClient::requisitarImagem);
    QObject::connect(c, &comandos::getUltimaImagemOk, j, &frmRelatorioImagens::getUltimaImagemOk);
    QObject::connect(c, &comandos::getListaPosImagemOk, j, &frmRelatorioImagens::getListaPosImagemOk);
    QObject::connect(c, &comandos::getPontoReferenciaOk, j, &frmRelatorioImagens::getPontoReferenciaOk);
    QObject::connect(c, &comandos::requisistarImagemOk, j, &frmRelatorioImagens::requisistarImagemOk);
}
