#ifndef E2E_SESSAOCOMANDOS_H
#define E2E_SESSAOCOMANDOS_H

// A login against the test service with the command fleet and a monitor table wired to
// it as the main window wires it; the vehicle commands' tests add the request wiring
// they exercise.

#include <QAction>
#include <QByteArray>
#include <QLineEdit>
#include <QList>

#include <memory>

#include "commands/smenudefuncoes.h"
#include "frota.h"
#include "monitorligado.h"

// A vehicle id as its four bytes on the wire, in hex separated by spaces.
inline QString hexVeiculo(quint32 veioid)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((veioid >> (8 * i)) & 0xFF);
    return QString::fromLatin1(b.toHex(' '));
}

struct SessaoComandos
{
    testservice::ServicoTeste servico;
    std::unique_ptr<Estacao> estacao;
    QList<QLineEdit*> filtros;
    std::unique_ptr<tabelaMonitor> monitor;

    // Logs in with a fleet of generated vehicles and the command fleet; the permissions are
    // the service's, set before.
    bool iniciar(const QString& login, const QString& senha, int veiculos, quint32 semente)
    {
        servico.setLogin(login);
        servico.setSenha(senha);
        testservice::ParametrosFrota p;
        p.veiculos = veiculos;
        p.semente = semente;
        testservice::Frota f = testservice::Frota::gerar(p);
        testservice::acrescentarFrotaComandos(f);
        servico.setFrota(f);
        if (!servico.iniciar())
            return false;
        estacao.reset(new Estacao(servico.porta()));
        monitor.reset(new tabelaMonitor(nullptr, &estacao->conf, &filtros));
        ligarMonitor(*estacao, *monitor);
        if (!estacao->logar(login, senha) || !estacao->esperarFim(60000) || estacao->erro)
            return false;
        monitor->setPronta(true);
        return true;
    }

    // Makes the vehicle's row the current one.
    bool escolherVeiculo(quint32 veioid)
    {
        const int alvo = monitor->linhaDoVeiculo(veioid);
        for (int v = 0; alvo >= 0 && v < monitor->model()->rowCount(); ++v) {
            monitor->setCurrentIndex(monitor->model()->index(v, 0));
            if (monitor->currentRow() == alvo)
                return true;
        }
        return false;
    }

    // The entry of the vehicle's menu, built as a right click builds it.
    QAction* entrada(quint32 veioid, const char* nome)
    {
        sMenuDeFuncoes* menu = monitor->montarMenuFuncoes(veioid);
        return menu->findChild<QAction*>(QLatin1String(nome));
    }

    // Codes of the principal connection's requests after a barrier request of code 71:
    // anything a command sent before it has arrived by then.
    QList<int> codigosAteBarreira()
    {
        estacao->principal.getComandosPendentes(nullptr, 1);
        if (!servico.esperarQuadro('C', 71, 10000))
            return {-1};
        QList<int> r;
        for (const testservice::Quadro& c : servico.quadros('C'))
            if (c.tipoConexao == testservice::TipoConexao::Principal && c.codigo != 71)
                r << c.codigo;
        return r;
    }
};

#endif
