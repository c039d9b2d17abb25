#ifndef JANELAS_GUARDADAS_H
#define JANELAS_GUARDADAS_H

// The windows whose sizes the main window keeps in the store, and readers of the sizes it
// restored.

#include <QMetaObject>
#include <QSize>
#include <QString>
#include <QWidget>

#include "state/cliconf.h"
#include "mainwindow/frmmain.h"

// A window whose size the store keeps: its group and its class; no class for the sizes the
// client state keeps for the report windows opened later.
struct Guardada
{
    const char* grupo;
    const char* classe;
};

const Guardada GUARDADAS[] = {
    {"janLogin", "frmLogin"},
    {"janConfig", "frmConfig"},
    {"janCadEvento", "frmCadEvento"},
    {"janCadEventoQb900", "frmCadEventoQb900"},
    {"janCadEventoDlv", "frmCadEventoDlv"},
    {"janCadRota", "frmCadRota"},
    {"janCadArea", "frmCadArea"},
    {"janCadPontoReferencia", "frmCadPontoReferencia"},
    {"janRelatorioPosicoes", "frmRelatorioPosicoes"},
    {"janRelatorio", nullptr},
    {"janCadLayoutTeclado", "frmCadLayoutTeclado"},
    {"janCadGrupo", "frmCadGrupo"},
    {"janSenha", "frmSenha"},
    {"janAssociarMotGrupos", "frmassociarmotoristasgrupos"},
    {"janCadLogin", "frmCadLogin"},
    {"janCadAcaoEmbarcada", "frmCadAcaoEmbarcada"},
    {"janCadLayoutMacro", "frmCadLayoutMacro"},
    {"janCancelarComando", "frmCancelarComando"},
    {"janCadLayoutAvl", "frmCadLayoutAvl"},
    {"janRelUltimosComandos", nullptr},
    {"janRelLoginOnline", nullptr},
    {"janCadGrupoComando", "frmCadGrupoComando"},
    {"janCadMacroKx71", "frmCadMacroKx71"},
    {"janCadTipoMacroKx71", "frmCadTipoMacroKx71"},
    {"janCadGrupoFeriado", "frmCadGrupoFeriado"},
    {"janRotinasAgendadas", "frmRotinasAgendadas"},
    {"janRelatoriosTDgerados", "frmRelatoriosTDgerados"},
    {"janCadLayoutMacroKx71", "frmCadLayoutMacroKx71"},
    {"janCadAcaoEmbarcadaQb900", "frmCadAcaoEmbarcadaQb900"},
    {"janCadLayoutAcaoEmbarcadaQb900", "frmCadLayoutAcaoEmbarcadaQb900"},
    {"janVeiculo", "frmVeiculo"},
    {"janCadGrupoAreasYmr", "frmCadGrupoAreasYMR"},
    {"janCadMotorista", "frmCadMotorista"},
    {"janCadSequenciaMacroKx71", "frmCadSequenciaMacroKx71"},
    {"janCadSequenciaPontos", "frmCadSequenciaPontos"},
    {"janConfigurarIconeVeiculo", "frmConfigurarIconeVeiculo"},
};

// The one window of the main window (the map's included) of exactly this class; none when
// there is no such window or more than one.
inline QWidget* janelaDaClasse(const frmMain& w, const char* classe)
{
    QWidget* achada = nullptr;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (qstrcmp(c->metaObject()->className(), classe) != 0)
            continue;
        if (achada)
            return nullptr;
        achada = c;
    }
    return achada;
}

// The size the main window restored for a group: its window's, or the client state's.
inline QSize tamanhoRestaurado(const frmMain& w, const cliConf& conf, const Guardada& g)
{
    if (g.classe) {
        const QWidget* janela = janelaDaClasse(w, g.classe);
        return janela ? janela->size() : QSize();
    }
    const QLatin1String grupo(g.grupo);
    if (grupo == QLatin1String("janRelatorio"))
        return conf.getTamJanRelatorio();
    if (grupo == QLatin1String("janRelUltimosComandos"))
        return conf.getTamJanRelUltimosComandos();
    return conf.getTamJanRelLoginOnline();
}

inline QString textoTamanho(const QSize& t)
{
    return QStringLiteral("%1x%2").arg(t.width()).arg(t.height());
}

#endif // JANELAS_GUARDADAS_H
