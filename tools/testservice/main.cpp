// qandu-testservice: the test service as a console program.

#include "desenhorotas.h"
#include "frotarotas.h"
#include "mapa.h"
#include "testservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace testservice;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qandu-testservice"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));

    QTextStream saida(stdout);
    QTextStream erros(stderr);

    OpcoesServico opcoes;
    QString erro;
    bool ajuda = false;
    if (!lerOpcoes(QCoreApplication::arguments(), &opcoes, &erro, &ajuda)) {
        erros << QStringLiteral("qandu-testservice: ") << erro << '\n'
              << QStringLiteral("Use --help para ver as opções.\n");
        return 2;
    }
    if (ajuda) {
        if (QCoreApplication::arguments().contains(QStringLiteral("--version"))
            || QCoreApplication::arguments().contains(QStringLiteral("-v")))
            saida << "qandu-testservice " << QCoreApplication::applicationVersion() << "\n";
        else
            saida << textoAjuda();
        return 0;
    }

    ServicoTeste servico;
    servico.setOpcoes(opcoes);
    servico.setLimiteRegistros(1000);   // a long run must not keep every frame
    if (!servico.iniciar(opcoes.porta)) {
        erros << QStringLiteral("qandu-testservice: não foi possível escutar em 127.0.0.1:") << opcoes.porta
              << ": " << servico.erroInicio() << '\n';
        return 1;
    }

    QFile gravacao(opcoes.gravacao);
    if (!opcoes.gravacao.isEmpty()) {
        if (!gravacao.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            erros << QStringLiteral("qandu-testservice: não foi possível gravar em ") << opcoes.gravacao << ": "
                  << gravacao.errorString() << '\n';
            return 1;
        }
        // Flushed per frame, so a run stopped at any point keeps what arrived.
        QObject::connect(&servico, &ServicoTeste::quadroRecebido, [&gravacao](const Quadro& q) {
            gravacao.write(linhaGravacao(q).toLatin1() + '\n');
            gravacao.flush();
        });
    }

    QFile registroFalhas(opcoes.registroFalhas);
    if (!opcoes.registroFalhas.isEmpty()) {
        if (!registroFalhas.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            erros << QStringLiteral("qandu-testservice: não foi possível gravar em ") << opcoes.registroFalhas << ": "
                  << registroFalhas.errorString() << '\n';
            return 1;
        }
        QObject::connect(&servico, &ServicoTeste::falhaInjetada, [&registroFalhas](const FalhaInjetada& f) {
            registroFalhas.write(linhaFalha(f).toLatin1() + '\n');
            registroFalhas.flush();
        });
    }

    // Events, replies, freezes and the principal's requests, with the time they happened, so
    // a run can be accounted for afterwards.
    QFile registroEventos(opcoes.registroEventos);
    if (!opcoes.registroEventos.isEmpty()) {
        if (!registroEventos.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            erros << QStringLiteral("qandu-testservice: não foi possível gravar em ") << opcoes.registroEventos << ": "
                  << registroEventos.errorString() << '\n';
            return 1;
        }
        auto gravar = [&registroEventos](const QString& linha) {
            registroEventos.write(linha.toUtf8() + '\n');
            registroEventos.flush();
        };
        auto agora = [] { return QDateTime::currentMSecsSinceEpoch(); };
        QObject::connect(&servico, &ServicoTeste::eventoEscrito,
                         [gravar](const EventoEnviado& e) { gravar(linhaEventoEscrito(e.msEscrito, e)); });
        QObject::connect(&servico, &ServicoTeste::eventoRespondido,
                         [gravar](const EventoEnviado& e) { gravar(linhaEventoRespondido(e.msResposta, e)); });
        QObject::connect(&servico, &ServicoTeste::respostaEventoAvulsa, [gravar, agora](const Quadro& q) {
            gravar(QStringLiteral("%1 avulsa %2 %3 %4 %5")
                       .arg(agora())
                       .arg(q.conexao)
                       .arg(q.ticket)
                       .arg(q.codigo)
                       .arg(QLatin1Char(q.tipo)));
        });
        QObject::connect(&servico, &ServicoTeste::conexaoCongelada, [&servico, gravar, agora](int c, int ms) {
            gravar(QStringLiteral("%1 congelada %2 %3 %4").arg(agora()).arg(c).arg(nomeConexao(servico.tipoConexao(c))).arg(ms));
        });
        QObject::connect(&servico, &ServicoTeste::conexaoDescongelada, [gravar, agora](int c, int bytes) {
            gravar(QStringLiteral("%1 descongelada %2 %3").arg(agora()).arg(c).arg(bytes));
        });
        QObject::connect(&servico, &ServicoTeste::loginAceito, [&servico, gravar, agora](int c, quint16 pid) {
            gravar(QStringLiteral("%1 login %2 %3 %4").arg(agora()).arg(c).arg(nomeConexao(servico.tipoConexao(c))).arg(pid));
        });
        QObject::connect(&servico, &ServicoTeste::conexaoFechada, [&servico, gravar, agora](int c) {
            gravar(QStringLiteral("%1 fechada %2 %3").arg(agora()).arg(c).arg(servico.contagemEventos(c).perdidos));
        });
        QObject::connect(&servico, &ServicoTeste::quadroRecebido, [gravar, agora](const Quadro& q) {
            if (q.tipoConexao == TipoConexao::Principal && (q.tipo == 'C' || q.tipo == 'K'))
                gravar(QStringLiteral("%1 pedido %2 %3 %4").arg(agora()).arg(q.conexao).arg(q.ticket).arg(q.codigo));
        });
    }

    ServidorMapaHttp mapaHttp;
    if (opcoes.portaMapa >= 0) {
        if (!mapaHttp.iniciar(quint16(opcoes.portaMapa))) {
            erros << QStringLiteral("qandu-testservice: não foi possível escutar o mapa em 127.0.0.1:") << opcoes.portaMapa
                  << '\n';
            return 1;
        }
        saida << "Mapa HTTP em 127.0.0.1:" << mapaHttp.porta() << "\n";
        QObject::connect(&mapaHttp, &ServidorMapaHttp::pedidoRecebido, [&saida](const QString& alvo) {
            saida << "mapa: GET " << alvo << "\n";
            saida.flush();
        });
    }

    ServidorDesenhoRotas desenhoRotas;
    if (opcoes.portaDesenhoRotas >= 0) {
        if (!desenhoRotas.iniciar(quint16(opcoes.portaDesenhoRotas), opcoes.certificadoDesenhoRotas,
                                  opcoes.chaveDesenhoRotas)) {
            erros << QStringLiteral("qandu-testservice: não foi possível iniciar o desenho de rotas em 127.0.0.1:")
                  << opcoes.portaDesenhoRotas << '\n';
            return 1;
        }
        desenhoRotas.setStatusRota(opcoes.statusRotaDesenho);
        Frota equipada = servico.frota();
        if (equiparRotasEmbarcadas(equipada))
            servico.setFrota(equipada);
        saida << "Desenho de rotas em " << desenhoRotas.base() << "\n";
        // The token itself is not printed.
        QObject::connect(&desenhoRotas, &ServidorDesenhoRotas::pedidoRecebido, [&saida](const PedidoHttp& p) {
            saida << "desenho de rotas: " << p.metodo << ' ' << p.caminho << "\n";
            saida.flush();
        });
    }

    // The password is never printed.
    saida << "Escutando em 127.0.0.1:" << servico.porta() << "\n"
          << "login: " << opcoes.login << QStringLiteral("  veículos: ") << opcoes.veiculos
          << "  semente: " << opcoes.semente << "  eventos/s: " << opcoes.eventosPorSegundo
          << "  popups/min: " << opcoes.popupsPorMinuto << "\n";
    const Frota& frota = servico.frota();
    saida << "frota: " << frota.clientes.size() << " clientes, " << frota.veiculos.size() << QStringLiteral(" veículos, ")
          << frota.ocorrencias.size() << QStringLiteral(" ocorrências abertas, referência ")
          << textoHorario(frota.parametros.referencia.isValid() ? frota.parametros.referencia : referenciaPadrao())
          << "\n";
    if (opcoes.falhas.ligadas()) {
        QStringList tipos;
        for (TipoFalha t : servico.falhas().tipos)
            tipos << nomeFalha(t);
        saida << "falhas: " << tipos.join(QLatin1Char(',')) << "  probabilidade: " << opcoes.falhas.probabilidade
              << "  semente: " << opcoes.falhas.semente << QStringLiteral("  (depois da cadeia de login)\n");
        if (servico.falhas().tipos.contains(TipoFalha::Congelamento))
            saida << QStringLiteral("freeze: ") << opcoes.falhas.congelamentoMs << QStringLiteral(" ms, conexão ")
                  << (opcoes.falhas.alternarCongelamento ? QStringLiteral("principal e eventos alternadas")
                      : opcoes.falhas.conexaoCongelamento == TipoConexao::Desconhecida
                          ? QStringLiteral("qualquer")
                          : nomeConexao(opcoes.falhas.conexaoCongelamento))
                  << "\n";
    }
    if (opcoes.rajadaEventos > 0)
        saida << QStringLiteral("rajada: ") << opcoes.rajadaEventos
              << QStringLiteral(" ocorrências de uma vez depois da cadeia de login\n");
    if (!opcoes.configuracoesUsuario.isEmpty())
        saida << QStringLiteral("idioma e fuso de cada login guardados em ") << opcoes.configuracoesUsuario << "\n";
    saida.flush();

    auto linha = [&saida](const QString& texto) {
        saida << texto << "\n";
        saida.flush();
    };
    QObject::connect(&servico, &ServicoTeste::conexaoNova, [&](int c) {
        linha(QStringLiteral("conexão %1 aberta").arg(c));
    });
    QObject::connect(&servico, &ServicoTeste::conexaoFechada, [&](int c) {
        linha(QStringLiteral("conexão %1 fechada").arg(c));
    });
    QObject::connect(&servico, &ServicoTeste::loginAceito, [&](int c, quint16 pid) {
        linha(QStringLiteral("conexão %1: login aceito, pid %2").arg(c).arg(pid));
    });
    QObject::connect(&servico, &ServicoTeste::loginRecusado, [&](int c, const QString& motivo) {
        linha(QStringLiteral("conexão %1: login recusado: %2").arg(c).arg(motivo));
    });
    QObject::connect(&servico, &ServicoTeste::quadroRecebido, [&](const Quadro& q) {
        if (!q.valido())
            linha(QStringLiteral("quadro inválido: %1").arg(q.descricao()));
    });

    QObject::connect(&servico, &ServicoTeste::eventoRespondido, [&](const EventoEnviado& e) {
        if (e.resposta == 'N')
            linha(QStringLiteral("conexão %1: evento %2 (ticket %3) recusado: %4")
                      .arg(e.conexao)
                      .arg(e.codigo)
                      .arg(e.ticket)
                      .arg(e.motivo));
    });
    // Events flow once a client's event connection logs in.
    if (opcoes.eventosPorSegundo > 0)
        servico.iniciarEventos();

    return app.exec();
}
