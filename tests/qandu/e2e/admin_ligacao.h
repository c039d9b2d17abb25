#ifndef E2E_ADMIN_LIGACAO_H
#define E2E_ADMIN_LIGACAO_H

// The login register and the vehicle-group window wired to a station's principal
// connection and decoder as the main window wires them, and frame checks by hex text.

#include <QByteArray>
#include <QString>

#include "admin/frmcadgrupoveiculos.h"
#include "admin/frmcadlogin.h"
#include "estacao.h"

inline void ligarCadLogin(frmCadLogin* w, Estacao& e)
{
    tcpClient* t = &e.principal;
    comandos* c = &e.cmd;
    QObject::connect(w, &frmCadLogin::getLogins, t, &tcpClient::getLogins);
    QObject::connect(w, &frmCadLogin::getVeiculosGerenciadora, t, &tcpClient::getVeiculosGerenciadora);
    QObject::connect(w, &frmCadLogin::getAssociacaoLoginVeiculo, t, &tcpClient::getAssociacaoLoginVeiculo);
    QObject::connect(w, &frmCadLogin::inserirLogin, t, &tcpClient::inserirLogin);
    QObject::connect(w, &frmCadLogin::atualizarLogin, t, &tcpClient::atualizarLogin);
    QObject::connect(w, &frmCadLogin::excluirLogin, t, &tcpClient::excluirLogin);
    QObject::connect(w, &frmCadLogin::associarLoginVeiculos, t, &tcpClient::associarLoginVeiculos);
    QObject::connect(w, &frmCadLogin::carregarGrupoVeiculosLogin, t, &tcpClient::carregarGrupoVeiculosLogin);
    QObject::connect(w, &frmCadLogin::carregarGrupoVeiculosSelecionadosLogin, t,
                     &tcpClient::carregarGrupoVeiculosSelecionadosLogin);
    QObject::connect(w, &frmCadLogin::carregarFilhosGruposVeiculos, t, &tcpClient::carregarFilhosGruposVeiculos);
    QObject::connect(w, &frmCadLogin::associarGruposVeiculosLogin, t, &tcpClient::associarGruposVeiculosLogin);
    QObject::connect(c, &comandos::getLoginsOk, w, &frmCadLogin::getLoginsOk);
    QObject::connect(c, &comandos::getAssociacaoLoginVeiculoOk, w, &frmCadLogin::getAssociacaoLoginVeiculoOk);
    QObject::connect(c, &comandos::carregarGrupoVeiculosLoginOk, w, &frmCadLogin::carregarGrupoVeiculosLoginOk);
    QObject::connect(c, &comandos::carregarGrupoVeiculosSelecionadosLoginOk, w,
                     &frmCadLogin::carregarGrupoVeiculosSelecionadosLoginOk);
    QObject::connect(c, &comandos::carregarFilhosGruposVeiculosOk, w, &frmCadLogin::carregarFilhosGruposVeiculosOk);
    QObject::connect(c, &comandos::comandoRecusado, w, &frmCadLogin::comandoRecusado);
}

inline void ligarCadGrupoVeiculos(frmCadGrupoVeiculos* w, Estacao& e)
{
    tcpClient* t = &e.principal;
    comandos* c = &e.cmd;
    QObject::connect(w, &frmCadGrupoVeiculos::inserirGrupoVeiculos, t, &tcpClient::inserirGrupoVeiculos);
    QObject::connect(w, &frmCadGrupoVeiculos::atualizarGrupoVeiculos, t, &tcpClient::atualizarGrupoVeiculos);
    QObject::connect(w, &frmCadGrupoVeiculos::checkLoginsAntesDeExcluir, t, &tcpClient::checkLoginsAntesDeExcluir);
    QObject::connect(w, &frmCadGrupoVeiculos::excluirGrupoVeiculos, t, &tcpClient::excluirGrupoVeiculos);
    QObject::connect(w, &frmCadGrupoVeiculos::associarVeiculosGruposVeiculos, t,
                     &tcpClient::associarVeiculosGruposVeiculos);
    QObject::connect(w, &frmCadGrupoVeiculos::carregarGrupoVeiculos, t, &tcpClient::carregarGrupoVeiculos);
    QObject::connect(w, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculos, t,
                     &tcpClient::carregarVeiculosGruposVeiculos);
    QObject::connect(w, &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionados, t,
                     &tcpClient::carregarVeiculosGruposVeiculosSelecionados);
    QObject::connect(c, &comandos::carregarGrupoVeiculosOk, w, &frmCadGrupoVeiculos::carregarGrupoVeiculosOk);
    QObject::connect(c, &comandos::carregarVeiculosGruposVeiculosOk, w,
                     &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosOk);
    QObject::connect(c, &comandos::carregarVeiculosGruposVeiculosSelecionadosOk, w,
                     &frmCadGrupoVeiculos::carregarVeiculosGruposVeiculosSelecionadosOk);
    QObject::connect(c, &comandos::checkloginsOk, w, &frmCadGrupoVeiculos::checkloginsOk);
    QObject::connect(c, &comandos::comandoRecusado, w, &frmCadGrupoVeiculos::comandoRecusado);
}

// A frame written as hex with "tt tt" for the ticket and quoted texts as Latin-1 bytes.
inline QByteArray quadroHex(const QString& modelo, quint16 ticket)
{
    QByteArray r;
    const QStringList partes = modelo.split(QLatin1Char('"'));
    for (int i = 0; i < partes.size(); ++i) {
        if (i % 2) {
            r += partes.at(i).toLatin1();
            continue;
        }
        QString hex = partes.at(i);
        hex.replace(QStringLiteral("tt tt"), QStringLiteral("%1 %2").arg(ticket & 0xFF, 2, 16, QLatin1Char('0'))
                                                   .arg(ticket >> 8, 2, 16, QLatin1Char('0')));
        r += QByteArray::fromHex(hex.remove(QLatin1Char(' ')).toLatin1());
    }
    return r;
}

#endif
