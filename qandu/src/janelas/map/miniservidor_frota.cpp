// What the globe-viewer feed knows of the cached fleet, and what changed since its last build.
#include "map/miniservidor_p.h"

#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdlib>

#include "state/cliconf.h"
#include "core/dadoscliente.h"
#include "core/dadosocorrencia.h"

void miniServidor::Frota::ativar(QObject* contexto)
{
    if (ativada)
        return;
    ativada = true;
    // The signals come after the cache has stored the change.
    QObject::connect(conf, &cliConf::sigInsVeiculo, contexto,
                     [this](const dadosVeiculo& v) { sujos.insert(v.getVeioid()); });
    QObject::connect(conf, &cliConf::sigInsVeiculo_posicao, contexto, [this](const dadosVeiculo_posicao& p) {
        sujos.insert(p.getVeipveioid());
        posicoes.insert(p.getVeipveioid(), p);
    });
    QObject::connect(conf, &cliConf::insVeiculo_posicao_carga_inicial, contexto,
                     [this](const QList<dadosVeiculo_posicao>& lista) {
                         for (const dadosVeiculo_posicao& p : lista) {
                             sujos.insert(p.getVeipveioid());
                             posicoes.remove(p.getVeipveioid());
                         }
                     });
    // A customer's removal announces vehicles that stay in the cache: each is read again.
    QObject::connect(conf, &cliConf::removerVeiculo, contexto, [this](uint32_t veioid) {
        sujos.insert(veioid);
        posicoes.remove(veioid);
    });
    QObject::connect(conf, &cliConf::sigInsOcorrencia, contexto,
                     [this](const dadosOcorrencia& o) { alertasSujos.insert(o.getOcoveioid()); });
    QObject::connect(conf, &cliConf::removerOcorrencia, contexto,
                     [this](const dadosOcorrencia& o) { alertasSujos.insert(o.getOcoveioid()); });
    QObject::connect(conf, &cliConf::sigInsOcorrenciasCargaInicial, contexto, [this] { recontar = true; });
    recontar = true;
    marcarTodos();
}

void miniServidor::Frota::marcarTodos()
{
    for (uint32_t veioid : conf->getVeioidsTodos())
        sujos.insert(veioid);
    for (auto it = fichas.keyBegin(); it != fichas.keyEnd(); ++it)
        sujos.insert(*it);
}

void miniServidor::Frota::iniciar(Lote& lote, const Palavras& palavras)
{
    lote.palavras = palavras;
    lote.diretorio = QDir::currentPath();
    // Other words: every placemark is written again.
    if (temPalavras && palavras != palavrasDadas)
        marcarTodos();
    palavrasDadas = palavras;
    temPalavras = true;

    contarAlertas(lote);

    // Vehicles that left or came without a signal (a cleared table, a vehicle read
    // through) change the count of the client state's vehicles.
    const QHash<uint32_t, dadosVeiculo>& cache = conf->getVeiculosCache();
    if (cache.size() != fichas.size()) {
        for (auto it = fichas.keyBegin(); it != fichas.keyEnd(); ++it)
            if (!cache.contains(*it))
                sujos.insert(*it);
        for (auto it = cache.keyBegin(); it != cache.keyEnd(); ++it)
            if (!fichas.contains(*it))
                sujos.insert(*it);
    }

    // In id order, the order of the position table.
    paraLer.assign(sujos.cbegin(), sujos.cend());
    std::sort(paraLer.begin(), paraLer.end());
    proximo = 0;
    sujos.clear();
    lote.alterados.reserve(int(paraLer.size()));
    if (fichas.capacity() < int(paraLer.size()))
        fichas.reserve(int(paraLer.size()));
    posicoesLote.swap(posicoes);
    posicoes.clear();
}

void miniServidor::Frota::contarAlertas(Lote& lote)
{
    auto mudar = [&](uint32_t veioid, int quantidade) {
        const auto f = fichas.find(veioid);
        if (f != fichas.end() && f->alertas != quantidade) {
            f->alertas = quantidade;
            lote.alertas.insert(veioid, quantidade);
        }
    };
    if (recontar) {
        recontar = false;
        alertasSujos.clear();
        contagens = conf->contarOcorrenciasPorVeiculo();
        for (auto it = fichas.keyBegin(); it != fichas.keyEnd(); ++it)
            mudar(*it, contagens.value(*it));
        return;
    }
    const QSet<uint32_t> sujas = alertasSujos;
    alertasSujos.clear();
    for (uint32_t veioid : sujas) {
        const int quantidade = conf->getOcorrencias(veioid).size();
        if (quantidade > 0)
            contagens.insert(veioid, quantidade);
        else
            contagens.remove(veioid);
        mudar(veioid, quantidade);
    }
}

bool miniServidor::Frota::ler(Lote& lote, qint64 prazoNs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (proximo < paraLer.size()) {
        const uint32_t veioid = paraLer[proximo++];
        const dadosVeiculo* guardado = conf->veiculoGuardado(veioid);
        if (!guardado) {
            if (fichas.contains(veioid)) {
                esquecer(veioid);
                lote.removidos.append(veioid);
            }
            continue;
        }
        VeiculoLido lido;
        lido.veiculo = *guardado;
        const auto recebida = posicoesLote.find(veioid);
        if (recebida != posicoesLote.end()) {
            lido.posicao = recebida.value();
            posicoesLote.erase(recebida);
        } else {
            lido.posicao = conf->getVeiculo_posicao(veioid);
        }
        Ficha ficha;
        ficha.clioid = lido.veiculo.getVeiclioid();
        const int32_t ponto = lido.posicao.getVeippontoreferencia_cod();
        ficha.temPonto = ponto != 0;
        ficha.ponto = static_cast<uint32_t>(std::llabs(static_cast<long long>(ponto)));
        ficha.alertas = contagens.value(veioid);
        lido.alertas = ficha.alertas;
        guardar(veioid, ficha);
        lote.alterados.append(lido);
        if (proximo % 64 == 0 && relogio.nsecsElapsed() >= prazoNs)
            break;
    }
    if (proximo < paraLer.size())
        return false;
    paraLer.clear();
    proximo = 0;
    posicoesLote.clear();
    return true;
}

void miniServidor::Frota::concluir(Lote& lote)
{
    for (auto it = usosCliente.keyBegin(); it != usosCliente.keyEnd(); ++it) {
        const QString nome = conf->getCliente(*it).getClinome();
        const auto dado = clientesDados.constFind(*it);
        if (dado == clientesDados.constEnd() || dado.value() != nome) {
            clientesDados.insert(*it, nome);
            lote.clientes.insert(*it, nome);
        }
    }
    for (auto it = usosPonto.keyBegin(); it != usosPonto.keyEnd(); ++it) {
        Nome nome;
        const auto cache = conf->nomesPontosReferencia.constFind(*it);
        if (cache != conf->nomesPontosReferencia.constEnd()) {
            nome.existe = true;
            nome.texto = cache.value();
        }
        const auto dado = pontosDados.constFind(*it);
        if (dado == pontosDados.constEnd() || dado.value() != nome) {
            pontosDados.insert(*it, nome);
            lote.pontos.insert(*it, nome);
        }
    }
}

void miniServidor::Frota::guardar(uint32_t veioid, const Ficha& ficha)
{
    if (fichas.contains(veioid))
        esquecer(veioid);
    fichas.insert(veioid, ficha);
    ++usosCliente[ficha.clioid];
    if (ficha.temPonto)
        ++usosPonto[ficha.ponto];
}

void miniServidor::Frota::esquecer(uint32_t veioid)
{
    const auto f = fichas.find(veioid);
    if (f == fichas.end())
        return;
    auto soltar = [](QHash<uint32_t, int>& usos, auto& dados, uint32_t chave) {
        const auto u = usos.find(chave);
        if (u != usos.end() && --u.value() <= 0) {
            usos.erase(u);
            dados.remove(chave);
        }
    };
    soltar(usosCliente, clientesDados, f->clioid);
    if (f->temPonto)
        soltar(usosPonto, pontosDados, f->ponto);
    fichas.erase(f);
}
