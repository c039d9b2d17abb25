// Wire records of the fleet and the packing of bulk answers.

#include "frota.h"
#include "testservice.h"

namespace testservice {

Bloco blocoCliente(const ClienteFrota& c, bool utf8)
{
    Bloco b;
    b.u32(c.clioid);
    if (utf8)
        b.textoUtf8(c.clinome).textoUtf8(c.clitelefone).textoUtf8(c.cliendereco);
    else
        b.texto(c.clinome).texto(c.clitelefone).texto(c.cliendereco);
    return b;
}

Bloco blocoAtuador(const AtuadorFrota& a)
{
    Bloco b;
    b.u16(a.atuoid).texto(a.atudescricao).u8(a.atutipo).u8(a.atutpequipamento);
    return b;
}

Bloco blocoVeiculo(const VeiculoFrota& v)
{
    Bloco b;
    b.u32(v.veioid).u32(v.veiclioid);
    b.texto(v.veiplaca).texto(v.veimodelo_marca).texto(v.veicor).texto(v.veidescricao);
    b.u8(v.porta_panico).u8(v.porta_bloqueio).u8(v.veiserial0).u8(v.veiserial1);
    for (int i = 0; i < 8; ++i)                         // 10-17
        b.u8(v.veisensor[size_t(i)]);
    for (int i = 0; i < 8; ++i)                         // 18-25
        b.u8(v.veiatuador[size_t(i)]);
    b.u8(v.veisatelital).u8(v.veioperacao);
    b.texto(v.veirota).texto(v.veinota1).texto(v.veinota2).texto(v.veidescr1).texto(v.veidescr2);
    b.texto(v.veifrota).texto(v.veigrupo);
    b.u8(v.veiEquipModelo);                             // 35
    for (int i = 8; i < 12; ++i)                        // 36-39: sensors 9 to 12
        b.u8(v.veisensor[size_t(i)]);
    b.u8(v.veicameras).u8(v.veiEquipClasse).u8(v.mpba).u8(v.veiCorIcone);
    b.texto(v.veidtcriacao).u32(v.veiEquipClasseNova);   // 44, 45
    return b;
}

Bloco blocoPosicao(const PosicaoFrota& p)
{
    Bloco b;
    b.u32(p.veipveioid).texto(p.veipdata);
    b.u8(p.veipvelocidade).u8(p.veipignicao).u8(p.veipbloqueio).u8(p.veipbateria);
    b.real(p.veiplatitude).real(p.veiplongitude);
    b.texto(p.veipestado).texto(p.veipmunicipio).texto(p.veiprua).texto(p.veipbairro).texto(p.veippais);
    b.u16(p.veipnumero).u8(p.veipsatelite).u8(p.veipmemoria).texto(p.veipporenome);
    for (int i = 0; i < 4; ++i)                         // 17-20
        b.u16(p.sensor[size_t(i)]);
    for (int i = 0; i < 4; ++i)                         // 21-24
        b.u16(p.atuador[size_t(i)]);
    b.u8(p.gps);
    b.texto(p.veiphodometro).texto(p.veiprpm).texto(p.veiptemperatura1).texto(p.veiptemperatura2);
    b.u32(p.veippontoreferencia_cod).u32(p.veippontoreferencia_dist).u16(p.veippontoreferencia_graus);
    for (int i = 4; i < 12; ++i)                        // 33-40
        b.u16(p.sensor[size_t(i)]);
    for (int i = 4; i < 8; ++i)                         // 41-44
        b.u16(p.atuador[size_t(i)]);
    b.u32(p.veiphorimetro).texto(p.veiptemperatura3).u32(p.veipmotoristalogin);
    b.texto(p.veipBateria2).texto(p.veipGps2);
    b.real(p.tempDig1).real(p.tempDig2).real(p.tempDig3);
    b.real(p.umidDig1).real(p.umidDig2).real(p.umidDig3);
    return b;
}

Bloco blocoOcorrencia(const OcorrenciaFrota& o)
{
    Bloco b;
    b.u64(o.ocooid).u32(o.ocoveioid).texto(o.textoConf).texto(o.ocoevento).texto(o.ocoacao);
    b.texto(o.ocodt_ocorrencia).texto(o.ocologinvisualizador).texto(o.ocodt_visualizado);
    b.u32(o.ocoeveoid).textoUtf8(o.ocovideoid).u32(o.ocovideostatus);
    return b;
}

Bloco blocoOcorrenciaEvento(const OcorrenciaFrota& o)
{
    Bloco b;
    b.u64(o.ocooid).u32(o.ocoveioid).texto(o.textoConf).texto(o.ocoevento).texto(o.ocoacao);
    b.texto(o.ocodt_ocorrencia).u32(o.ocoeveoid).textoUtf8(o.ocovideoid).u32(o.ocovideostatus);
    return b;
}

Bloco blocoAtualizacaoOcorrencia(const AtualizacaoOcorrencia& a)
{
    Bloco b;
    b.u64(a.ocooid).u8(quint8(a.status)).texto(a.textoConf).texto(a.login).texto(a.dataHora);
    b.u32(a.ocoeveoid).textoUtf8(a.videoid).u32(a.videostatus);
    return b;
}

Bloco blocoRelatorio(const RelatorioFrota& r)
{
    Bloco b;
    b.u32(r.reloid).texto(r.relnome).texto(r.relparametros).texto(r.relicone).u8(r.reltipo);
    b.u32(r.relmenu).u16(r.relcomando).texto(r.reldispositivos).u32(r.equipamento);
    return b;
}

Bloco blocoPontoReferencia(const PontoReferenciaFrota& p)
{
    Bloco b;
    b.u32(p.poreoid).u32(p.poreid_embarcado).texto(p.porenome).texto(p.poredescricao);
    b.real(p.porelatitude1).real(p.porelongitude1).real(p.porelatitude2).real(p.porelongitude2);
    b.texto(p.poreacao).u8(p.poreembarcado).texto(p.porelogin).u8(p.porejafoiembarcado);
    return b;
}

Bloco blocoMotorista(const MotoristaFrota& m)
{
    Bloco b;
    b.u32(m.motoid).texto(m.motonome).texto(m.mototp_cnh).texto(m.motodt_admissao).texto(m.mototp_moto);
    b.texto(m.mototp_tipo).texto(m.filinome).u32(m.motoclioid).u32(m.motologin).u8(m.motogenerico);
    b.texto(m.motodt_invalidacao).texto(m.mototp_doc).texto(m.moto_doc);
    return b;
}

Bloco blocoIdioma(const IdiomaFrota& i)
{
    Bloco b;
    b.u16(i.id).texto(i.locale).texto(i.nome);
    return b;
}

Bloco blocoNotificacao(const NotificacaoFrota& n)
{
    Bloco b;
    b.u32(quint32(n.id)).u32(quint32(n.idTipo)).texto(n.tipo).texto(n.descricao).texto(n.dataHora);
    b.texto(n.dataConclusao).texto(n.loginConclusao).texto(n.placa);
    return b;
}

QString textoNotificacao(const NotificacaoFrota& n)
{
    return QStringList{QString::number(n.id), QString::number(n.idTipo), n.tipo, n.descricao, n.placa, n.dataHora}
        .join(QLatin1Char('|'));
}

bool montarRespostaEmArrays(const QVector<QByteArray>& elementos, Bloco* saida, QString* erro, int maxElementos)
{
    const int CABECALHO = 6;   // 01 00 02 00 and the 16-bit element count
    const int LIMITE = 0xFFFF;
    const int porArray = maxElementos > 0 ? qMin(maxElementos, 0xFFFF) : 0xFFFF;
    auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto;
        return false;
    };

    Bloco resposta;
    QByteArray atual;
    int contagem = 0;
    auto fecharArray = [&]() {
        if (contagem == 0)
            return true;
        if (resposta.quantidade() >= 255)
            return false;
        atual[4] = char(contagem & 0xFF);
        atual[5] = char(contagem >> 8);
        resposta.adicionar(quint8(resposta.quantidade()), atual);
        atual.clear();
        contagem = 0;
        return true;
    };
    for (int i = 0; i < elementos.size(); ++i) {
        const QByteArray& e = elementos[i];
        if (e.size() > LIMITE - CABECALHO)
            return falha(QStringLiteral("elemento %1 de %2 bytes não cabe num array").arg(i).arg(e.size()));
        if (contagem > 0 && (atual.size() + e.size() > LIMITE || contagem >= porArray)) {
            if (!fecharArray())
                break;
        }
        if (contagem == 0)
            atual = QByteArray::fromRawData("\x01\x00\x02\x00\x00\x00", CABECALHO);
        atual.append(e);
        ++contagem;
    }
    if (!fecharArray() || resposta.quantidade() > 255 || (contagem > 0))
        return falha(QStringLiteral("%1 elementos não cabem em 255 arrays").arg(elementos.size()));
    if (erro)
        erro->clear();
    if (saida)
        *saida = resposta;
    return true;
}

bool montarRespostaEmArrays(const QList<Bloco>& elementos, Bloco* saida, QString* erro, int maxElementos)
{
    QVector<QByteArray> codificados;
    codificados.reserve(elementos.size());
    for (int i = 0; i < elementos.size(); ++i) {
        if (!elementos[i].valido()) {
            if (erro)
                *erro = QStringLiteral("elemento %1: %2").arg(i).arg(elementos[i].erro());
            return false;
        }
        codificados.append(elementos[i].codificar());
    }
    return montarRespostaEmArrays(codificados, saida, erro, maxElementos);
}

} // namespace testservice
