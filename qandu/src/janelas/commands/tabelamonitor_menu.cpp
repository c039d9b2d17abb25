// The monitor table's vehicle menu: built from the row's cached vehicle on a right click.
#include <QContextMenuEvent>

#include "commands/smenudefuncoes.h"
#include "state/cliconf.h"
#include "monitor/tabelamonitor.h"

sMenuDeFuncoes* tabelaMonitor::montarMenuFuncoes(uint32_t veioid)
{
    using E = sMenuDeFuncoes;
    const dadosVeiculo v = conf ? conf->getVeiculo(veioid) : dadosVeiculo();
    const uint8_t modelo = v.getVeiEquipModelo();
    const uint8_t classe = v.getVeiEquipClasse();
    const uint8_t atuadores[8] = {v.getVeiatuador1(), v.getVeiatuador2(), v.getVeiatuador3(), v.getVeiatuador4(),
                                  v.getVeiatuador5(), v.getVeiatuador6(), v.getVeiatuador7(), v.getVeiatuador8()};
    const uint8_t sensores[12] = {v.getVeisensor1(), v.getVeisensor2(),  v.getVeisensor3(),  v.getVeisensor4(),
                                  v.getVeisensor5(), v.getVeisensor6(),  v.getVeisensor7(),  v.getVeisensor8(),
                                  v.getVeisensor9(), v.getVeisensor10(), v.getVeisensor11(), v.getVeisensor12()};
    const bool temBloqueio = v.getPorta_bloqueio() == 1 || v.getMpba() == 1;
    bool temAtuador = temBloqueio;
    for (uint8_t codigo : atuadores)
        temAtuador = temAtuador || codigo != 0;

    delete menuFuncoes;
    menuFuncoes = new sMenuDeFuncoes(v.getVeiplaca(), this, conf, modelo, classe, veioid);
    sMenuDeFuncoes* m = menuFuncoes;

    const bool emOperacao = v.getVeioperacao() != 0;
    const auto serial = [&v](std::initializer_list<uint32_t> codigos) {
        return E::entre(v.getVeiserial0(), codigos) || E::entre(v.getVeiserial1(), codigos);
    };
    const auto tipos = [m](std::initializer_list<uint8_t> lista) {
        for (uint8_t t : lista)
            m->addComandoOutros(t, 0);
    };
    const auto porAtuadores = [&] {
        for (uint8_t codigo : atuadores)
            m->addComando(codigo);
    };
    const auto porSensores = [&] {
        for (uint8_t codigo : sensores)
            m->addComando(codigo);
    };
    const auto operacao = [&] { tipos({uint8_t(emOperacao ? 12 : 11)}); };

    if (modelo == 24) {
        tipos({17, 54, 48, 61, 32, 33});
    } else {
        tipos({9});
        switch (m->getGrupo()) {
        case sMenuDeFuncoes::GrupoCompleto: {
            const bool kx71OuVorMdt = sMenuDeFuncoes::isKx71(modelo) || sMenuDeFuncoes::isVorMdt(modelo);
            const bool classeReduzida = E::entre(classe, {107, 108, 116, 117});
            if (classe != 34 && temBloqueio)
                m->addComandoOutros(1, v.getMpba());
            operacao();
            porAtuadores();
            tipos({28, 29});
            porSensores();
            if (kx71OuVorMdt) {
                if (modelo == 1)
                    tipos({46});
                if (!classeReduzida)
                    tipos({55});
                QMenu* atuadoresSeguros = m->getMenuComandos()->addMenu(tr("Modo Seguro Atuadores"));
                atuadoresSeguros->setObjectName(QStringLiteral("menuModoSeguroAtuadores"));
                m->setMenuModoSeguroAtuadores(atuadoresSeguros);
                if (!classeReduzida) {
                    QMenu* sensoresSeguros = m->getMenuComandos()->addMenu(tr("Modo Seguro Sensores"));
                    sensoresSeguros->setObjectName(QStringLiteral("menuModoSeguroSensores"));
                    m->setMenuModoSeguroSensores(sensoresSeguros);
                    for (uint8_t codigo : sensores)
                        m->addComandoModoSeguro(codigo);
                }
                for (uint8_t codigo : atuadores)
                    m->addComandoModoSeguro(codigo);
            }
            if (serial({203, 235, 236, 238, 239}))
                tipos({5});
            if (serial({224}))
                tipos({47});
            if (serial({202}))
                tipos({64});
            if (modelo != 10) {
                tipos({6});
                if (modelo != 0)
                    tipos({42});
            }
            tipos({32, 33});
            if (classe != 116 && classe != 117 && modelo != 10)
                tipos({34, 35, 36, 37});
            if (serial({235, 238}))
                tipos({15});
            if (v.getVeisatelital() != 0 && serial({235}))
                tipos({38});
            if (serial({203}))
                tipos({63});
            if (classe != 130)
                tipos({17});
            if (kx71OuVorMdt && !classeReduzida) {
                tipos({51, 52});
                if (!sMenuDeFuncoes::isVorMdt(modelo))
                    tipos({49, 50});
            }
            if (E::entre(modelo, {0, 6, 12, 14}))
                tipos({20, 21});
            if (sMenuDeFuncoes::isKx71(modelo))
                tipos({45});
            tipos({53});
            if (modelo == 10)
                tipos({62});
            tipos({48, 54, 27});
            if (v.getVeisatelital() != 0 && classe != 130)
                tipos({31});
            if (kx71OuVorMdt) {
                if (!sMenuDeFuncoes::isVorMdt(modelo))
                    tipos({39});
                tipos({56});
                if (modelo == 1) {
                    QMenu* imagens = m->addMenu(tr("Imagens"));
                    imagens->setObjectName(QStringLiteral("menuImagens"));
                    m->setMenuImagens(imagens);
                    tipos({40, 41});
                }
                if (!classeReduzida)
                    tipos({57, 58});
            }
            if (emOperacao && modelo != 10)
                tipos({60});
            tipos({59, 61});
            break;
        }
        case sMenuDeFuncoes::GrupoAtuacaoInibicao:
            if (temBloqueio)
                m->addComandoOutros(1, 0);
            operacao();
            porAtuadores();
            tipos({28, 29});
            porSensores();
            tipos({27, 6, 17, 32, 33, 34, 35, 36, 37, 59, 61});
            break;
        case sMenuDeFuncoes::GrupoAtuacao:
            if (temBloqueio)
                m->addComandoOutros(1, 0);
            tipos({27, 6, 17, 32, 33, 34, 35, 36, 37, 59, 61});
            break;
        case sMenuDeFuncoes::GrupoOutros:
            if (E::entre(classe, {103, 106, 162})) {
                tipos({17, 27});
                operacao();
            } else if (modelo == 20 || modelo == 26) {
                tipos({17, 27, 54});
                operacao();
            }
            tipos({32, 33, 34, 35, 36, 37, 59, 61});
            break;
        }
    }
    m->ajustarMenuAtuacao(temAtuador);
    return m;
}

void tabelaMonitor::contextMenuEvent(QContextMenuEvent* evento)
{
    const int linha = currentRow();
    if (linha < 0 || !item(linha, colunas[COL_PLACA]))
        return;
    const uint32_t veioid = getVeioidAtual();
    sMenuDeFuncoes* menu = montarMenuFuncoes(veioid);
    QAction* escolhida = menu->exec(evento->globalPos());
    if (escolhida && escolhida->data().toInt() > 0)
        montarJanRelatorio(escolhida, veioid);
    evento->accept();
}
