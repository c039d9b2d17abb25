// Vehicle rows, the position cells and the initial loads of the monitor table.
#include <QAccessible>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QScopedValueRollback>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "state/cliconf.h"
#include "core/funcoes.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "monitor/modelomonitor.h"
#include "monitor/tabelamonitor.h"

namespace {

const char* const FORMATO_DATA = "yyyy-MM-dd HH:mm:ss";
const QString TRACOS = QStringLiteral("- -");

bool perfilDetalheLigado()
{
    if (!LoginProfiler::instance().isEnabled())
        return false;
    const QString v = qEnvironmentVariable("QANDU_LOGIN_PROFILE_DETAIL").trimmed().toLower();
    return !v.isEmpty() && v != QLatin1String("0") && v != QLatin1String("false") && v != QLatin1String("off");
}

QString numeroC(double v, int casas)
{
    return QString::number(v, 'f', casas);
}

QString textoTempDigital(double v)
{
    if (v == -125.0)
        return QStringLiteral("N/A");
    if (v < -40.0 || v > 200.0)
        return QStringLiteral("ERROR");
    return numeroC(v, 2);
}

QString textoUmidDigital(double v)
{
    if (v == -125.0)
        return QStringLiteral("N/A");
    if (v <= 0.0 || v > 100.0)
        return QStringLiteral("ERROR");
    return numeroC(v, 1);
}

QString textoTemperatura(const QString& t)
{
    const QString limpo = t.trimmed();
    return (limpo.isEmpty() || limpo == QLatin1String("-125")) ? QString() : limpo;
}

// A "yyyy-MM-dd HH:mm:ss" text as the number of its digits plus one; 0 for any other text.
quint64 numeroDaData(const QString& texto)
{
    if (texto.size() != 19)
        return 0;
    static const char molde[] = "0000-00-00 00:00:00";
    quint64 n = 0;
    for (int i = 0; i < 19; ++i) {
        const ushort c = texto.at(i).unicode();
        if (molde[i] != '0') {
            if (c != ushort(molde[i]))
                return 0;
        } else if (c < '0' || c > '9') {
            return 0;
        } else {
            n = n * 10 + (c - '0');
        }
    }
    return n + 1;
}

// Sets a text only when it changes, so that a sorted table moves nothing needlessly.
inline void escrever(CelulaMonitor* i, const QString& texto)
{
    if (!i->textoIgual(texto))
        i->setText(texto);
}

// Columns of the position writers, in writing order.
const int COLUNAS_POSICAO[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                               23, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
constexpr int N_POSICAO = sizeof(COLUNAS_POSICAO) / sizeof(COLUNAS_POSICAO[0]);
constexpr int N_ITENS = 15; // columns 5 to 19

} // namespace

void tabelaMonitor::insVeiculo(dadosVeiculo& vei)
{
    const uint32_t veioid = vei.getVeioid();
    if (veioid == 0)
        return;
    // A live update's row: its memory is asked for at once.
    if (gridAtivo)
        modelo->anteciparLinha(indiceLinhas.value(veioid));
    int linha = linhaDoVeiculo(veioid);
    const bool nova = linha < 0;
    if (nova) {
        linha = rowCount();
        modelo->inserirLinha(linha);
        celula(linha, colunas[COL_PLACA])->setData(Qt::UserRole, veioid);
        registrarLinhaVeiculo(veioid, linha);
    }
    const bool admin = conf && conf->isLoginAdministrador();
    const QString nomeCliente = nomeDoCliente(vei.getVeiclioid());

    // A suspended grid (a login's load): the plate now, as the sort key; the other cells
    // when the row is first read.
    if (!gridAtivo && escritaAdiada) {
        LinhaPendente* p = nova ? &pendente(veioid, linha, true) : pendenteNova(veioid);
        if (p) {
            if (!nova)
                celula(linha, colunas[COL_PLACA])->setData(Qt::UserRole, veioid);
            const QString placa = vei.getVeiplaca();
            modelo->escreverTextos(linha, &colunas[COL_PLACA], &placa, 1);
            modelo->celulaVazia(linha, colunas[COL_VIDEO]);
            p->veiculo = true;
            const QString textosVeiculo[9] = {nomeCliente,        vei.getVeimodelo_marca(), vei.getVeicor(),
                                              vei.getVeinota1(),  vei.getVeinota2(),        vei.getVeidescr1(),
                                              vei.getVeidescr2(), vei.getVeifrota(),        vei.getVeigrupo()};
            std::copy(std::begin(textosVeiculo), std::end(textosVeiculo), std::begin(p->textos));
            if (!admin) {
                p->operador = true;
                p->operacao = vei.getVeioperacao() != 0;
                p->rota = vei.getVeirota();
            }
            concluirLinha(linha);
            if (pronta)
                ajustarAoConteudo();
            return;
        }
    }
    // A row that still waits is written whole first.
    modelo->escreverAdiada(linha);

    int cols[10];
    int n = 0;
    for (int c : std::initializer_list<int>{COL_CLIENTE, COL_PLACA, COL_MODELO, COL_COR, COL_NOTA1, COL_NOTA2,
                                            COL_DESCR1, COL_DESCR2, COL_FROTA, COL_GRUPO})
        cols[n++] = colunas[c];
    const bool alertasNovo = !admin && !item(linha, colunas[COL_ALERTAS]);
    CelulaMonitor* pontoProximoAntes = admin ? nullptr : item(linha, colunas[COL_PONTO_PROXIMO]);
    celula(linha, colunas[COL_PLACA])->setData(Qt::UserRole, vei.getVeioid());
    const QString textosVeiculo[10] = {nomeCliente,       vei.getVeiplaca(),  vei.getVeimodelo_marca(),
                                       vei.getVeicor(),   vei.getVeinota1(),  vei.getVeinota2(),
                                       vei.getVeidescr1(), vei.getVeidescr2(), vei.getVeifrota(),
                                       vei.getVeigrupo()};
    modelo->escreverTextos(linha, cols, textosVeiculo, n);
    // Cells that stay empty until a position, a macro or a video fills them.
    modelo->celulaVazia(linha, colunas[COL_VIDEO]);
    if (!admin)
        escreverCelulasOperador(linha, vei.getVeioperacao() != 0, vei.getVeirota(), !pontoProximoAntes, alertasNovo);
    linha = concluirLinha(linha);
    if (pronta)
        ajustarAoConteudo();
    if (pronta && !admin && gridAtivo && conf) {
        atualizarLinhaPosicao(conf->getVeiculo_posicao(veioid), linha);
        linha = linhaDoVeiculo(veioid);
        repintarLinha(linha);
        aplicarFiltrosAtivosLinha(linha);
    }
}

// The cells an operator's row has from its vehicle on: empty position, macro and sensor
// cells, the operation and the route; a new row's nearest point without a code and its
// alert count at zero.
void tabelaMonitor::escreverCelulasOperador(int linha, bool operacao, const QString& rota, bool pontoNovo,
                                            bool alertasNovo)
{
    int vazias[19];
    int m = 0;
    for (int c : std::initializer_list<int>{COL_IGNICAO, COL_BLOQUEIO, COL_SATELITE, COL_MEMORIA,
                                            COL_PONTO_EMBARCADO, COL_GPS, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                            36, 37, COL_MACRO})
        vazias[m++] = colunas[c];
    modelo->celulasVazias(linha, vazias, m);
    escrever(celula(linha, colunas[COL_OPERACAO]), operacao ? textos().sim : textos().nao);
    modelo->escreverTextos(linha, &colunas[COL_ROTA], &rota, 1);
    if (pontoNovo)
        celula(linha, colunas[COL_PONTO_PROXIMO])->setData(Qt::UserRole, 0);
    CelulaMonitor* alertas = celula(linha, colunas[COL_ALERTAS]);
    if (alertasNovo)
        escrever(alertas, QStringLiteral("0"));
}

uint64_t tabelaMonitor::colunasAdiadas() const
{
    uint64_t mascara = 0;
    for (int c = 0; c < TOTAL_COLUNAS && c < 64; ++c)
        if (c != colunas[COL_PLACA] && c != colunas[COL_VIDEO])
            mascara |= uint64_t(1) << c;
    return mascara;
}

tabelaMonitor::LinhaPendente& tabelaMonitor::pendente(uint32_t veioid, int linha, bool nova)
{
    const int antes = pendentes.size();
    LinhaPendente& p = pendentes[veioid];
    if (pendentes.size() == antes) {
        if (modelo->adiada(linha))
            return p;
        p = LinhaPendente();
    }
    p.nova = nova;
    modelo->adiar(linha, colunasAdiadas(), [this, veioid](int l) { escreverPendente(veioid, l); });
    return p;
}

tabelaMonitor::LinhaPendente* tabelaMonitor::pendenteNova(uint32_t veioid)
{
    if (pendentes.isEmpty())
        return nullptr;
    auto it = pendentes.find(veioid);
    if (it == pendentes.end() || !it->nova)
        return nullptr;
    // Writes left behind by a row removed by its index are dropped.
    const LinhaMonitor* l = indiceLinhas.value(veioid);
    if (!l || !l->adiada) {
        pendentes.erase(it);
        return nullptr;
    }
    return &it.value();
}

const dadosVeiculo_posicao* tabelaMonitor::posicaoAdiada(const PosicaoAdiada& ref) const
{
    if (ref.copia)
        return ref.copia.get();
    if (ref.carga >= 0 && ref.carga < cargasPosicoes.size() && ref.indice >= 0
        && ref.indice < cargasPosicoes.at(ref.carga).size())
        return &cargasPosicoes.at(ref.carga).at(ref.indice);
    return nullptr;
}

void tabelaMonitor::descartarPosicaoAdiada(uint32_t veioid, int linha)
{
    if (pendentes.isEmpty())
        return;
    auto it = pendentes.find(veioid);
    if (it == pendentes.end())
        return;
    if (it->nova) {
        it->posicao = PosicaoAdiada();
        it->temPosicao = false;
        return;
    }
    pendentes.erase(it);
    modelo->descartarAdiamento(linha);
}

// The writes the row waits for, in the order the load made them; the row's index is given.
void tabelaMonitor::escreverPendente(uint32_t veioid, int linha)
{
    auto it = pendentes.find(veioid);
    if (it == pendentes.end())
        return;
    const LinhaPendente p = std::move(it.value());
    pendentes.erase(it);
    if (p.veiculo) {
        int cols[9];
        int n = 0;
        for (int c : std::initializer_list<int>{COL_CLIENTE, COL_MODELO, COL_COR, COL_NOTA1, COL_NOTA2, COL_DESCR1,
                                                COL_DESCR2, COL_FROTA, COL_GRUPO})
            cols[n++] = colunas[c];
        modelo->escreverTextos(linha, cols, p.textos, n);
        if (p.operador)
            escreverCelulasOperador(linha, p.operacao, p.rota, !item(linha, colunas[COL_PONTO_PROXIMO]),
                                    !item(linha, colunas[COL_ALERTAS]));
    }
    const dadosVeiculo_posicao* posicao = p.temPosicao ? posicaoAdiada(p.posicao) : nullptr;
    if (posicao) {
        escreverPosicao(*posicao, linha, true, nullptr, nullptr);
        escreverMotoristaPosicao(*posicao, linha);
    }
    if (p.comMacro)
        celula(linha, colunas[COL_MACRO])->setText(p.macro);
    else if (p.macroVazia)
        modelo->celulaVazia(linha, colunas[COL_MACRO]);
    if (p.ocorrencias > 0) {
        CelulaMonitor* alertas = celula(linha, colunas[COL_ALERTAS]);
        alertas->setText(QString::number(alertas->text().toInt() + p.ocorrencias));
    }
    if (p.fundo == LinhaPendente::FUNDO_FIXO) {
        modelo->setFundoLinha(linha, p.pincel);
    } else if (p.fundo == LinhaPendente::FUNDO_REGRA && p.regra >= 0 && p.regra < regrasFundo.size()) {
        const RegraFundo& regra = regrasFundo.at(p.regra);
        QBrush fundo;
        if (p.regraAlertas) {
            fundo = regra.ocorrencia;
        } else {
            // The date the row showed at the repaint.
            QString data;
            if (posicao && p.regraPosicao == p.posicao) {
                data = item(linha, colunas[COL_DATA_POSICAO])->text();
            } else if (const dadosVeiculo_posicao* antes = posicaoAdiada(p.regraPosicao)) {
                data = conf ? dataLocal(antes->getVeipdata()) : antes->getVeipdata();
            }
            if (msecsDataHoraRapido(data, regra.fuso) < regra.limite)
                fundo = regra.semSinal;
        }
        modelo->setFundoLinha(linha, fundo);
    }
    // Once every row is written, the emptied table and the loads' positions, which no row
    // waits for any more, give their memory back.
    if (pendentes.isEmpty()) {
        pendentes.squeeze();
        cargasPosicoes.clear();
    }
}

bool tabelaMonitor::adiarFundos(LinhaPendente::Fundo fundo, const QBrush& pincel, int regra)
{
    int novas = 0;
    for (auto it = pendentes.begin(); it != pendentes.end();) {
        LinhaPendente& p = it.value();
        const LinhaMonitor* l = p.nova ? indiceLinhas.value(it.key()) : nullptr;
        if (!p.nova || !l || !l->adiada) {
            it = p.nova ? pendentes.erase(it) : std::next(it);
            continue;
        }
        ++it;
        ++novas;
        if (fundo == LinhaPendente::FUNDO_FIXO) {
            p.fundo = fundo;
            p.pincel = pincel;
        } else if (p.temPosicao) {
            // Rows without a position keep their colour, as without a date cell.
            p.fundo = fundo;
            p.regra = regra;
            p.regraAlertas = p.ocorrencias != 0;
            p.regraPosicao = p.posicao;
        }
    }
    return novas == rowCount();
}

const tabelaMonitor::TextosFixos& tabelaMonitor::textos()
{
    if (!textosFixos.lidos) {
        textosFixos.sim = tr("Sim");
        textosFixos.nao = tr("Não");
        textosFixos.simTextoLivre = tr("Sim - TEXTOLIVRE");
        textosFixos.lidos = true;
    }
    return textosFixos;
}

void tabelaMonitor::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::LanguageChange)
        textosFixos.lidos = false;
    QTableView::changeEvent(evento);
}

void tabelaMonitor::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (topLeft == bottomRight || !topLeft.isValid() || !bottomRight.isValid() || state() == EditingState
        || roles.contains(Qt::SizeHintRole) || QAccessible::isActive()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    if (!isVisible())
        return;
    const int de = rowViewportPosition(topLeft.row());
    const int ate = rowViewportPosition(bottomRight.row()) + rowHeight(bottomRight.row());
    const QRect faixa = QRect(0, de, viewport()->width(), ate - de).intersected(viewport()->rect());
    if (!faixa.isEmpty())
        viewport()->update(faixa);
}

QString tabelaMonitor::nomeDoCliente(uint32_t clioid)
{
    if (!conf)
        return QString();
    // While the grid is suspended (a login's load) the customers stand still: one read each.
    if (gridAtivo)
        return conf->getCliente(clioid).getClinome();
    auto it = memoClientes.constFind(clioid);
    if (it == memoClientes.constEnd())
        it = memoClientes.insert(clioid, conf->getCliente(clioid).getClinome());
    return it.value();
}

QString tabelaMonitor::dataLocal(const QString& dataServidor)
{
    // While the grid is suspended (a login's load) the zone stands still: one conversion per date.
    const quint64 chave = gridAtivo ? 0 : numeroDaData(dataServidor);
    if (chave != 0) {
        auto it = memoDatas.constFind(chave);
        if (it != memoDatas.constEnd())
            return it.value();
    }
    const QString local = conf->converterHorarioServidorLocal(dataServidor, QString::fromLatin1(FORMATO_DATA));
    if (chave != 0 && !local.isEmpty())
        memoDatas.insert(chave, local);
    return local;
}

// The name of the position's nearest point; one the cache does not know is asked of the
// service once.
bool tabelaMonitor::nomePontoProximo(const dadosVeiculo_posicao& p, QString* nome)
{
    if (!conf)
        return false;
    if (conf->nomesPontosReferencia.isEmpty())
        conf->nomesPontosReferencia = conf->getNomesPontosReferencia();
    const uint32_t chave = static_cast<uint32_t>(std::abs(static_cast<int64_t>(p.getVeippontoreferencia_cod())));
    auto it = conf->nomesPontosReferencia.constFind(chave);
    if (it != conf->nomesPontosReferencia.constEnd()) {
        *nome = it.value();
        return true;
    }
    if (!conf->pontosReferenciaSolicitados.contains(chave)) {
        conf->pontosReferenciaSolicitados.insert(chave);
        emit getPontoReferencia(this, chave);
    }
    return false;
}

QString tabelaMonitor::textoPontoProximo(const dadosVeiculo_posicao& p, bool* conhecido)
{
    QString nome;
    *conhecido = nomePontoProximo(p, &nome);
    if (!*conhecido)
        return QString();
    return numeroC(p.getVeippontoreferencia_dist() / 1000.0, 2) + tr(" km ao ") +
           direcaoPorGraus(p.getVeippontoreferencia_graus()) + tr(" de ") + nome;
}

void tabelaMonitor::escreverVideo(const dadosVeiculo_posicao& p, int linha)
{
    CelulaMonitor* i = celula(linha, colunas[COL_VIDEO]);
    i->setText(QString());
    i->setIcon(QIcon());
    i->setData(Qt::UserRole, QString());
    i->setData(Qt::UserRole + 1, 0);
    i->setToolTip(QString());
    if (!conf || !conf->getExibirVideoEvento())
        return;
    const QPair<QString, int> info = conf->getUltimoVideoEventoRiscoInfo(static_cast<int>(p.getVeipveioid()));
    if (info.first.isEmpty() || info.first == QLatin1String("0"))
        return;
    const int status = info.second;
    i->setData(Qt::UserRole + 1, status);
    QString icone, dica;
    if (status >= 0 && status <= 2) {
        icone = QStringLiteral(":/main/imagens/videoCinza.png");
        dica = QObject::tr("Carregando...");
    } else if (status == 3 || status == 5) {
        icone = QStringLiteral(":/main/imagens/videoCinza.png");
        dica = QObject::tr("Vídeo indisponível");
    } else if (status == 4) {
        icone = QStringLiteral(":/main/imagens/video.png");
        dica = QObject::tr("Disponível");
        i->setData(Qt::UserRole, QStringLiteral("videoevento://%1").arg(info.first));
    }
    if (!icone.isEmpty())
        i->setIcon(modelo->icone(icone));
    if (dica.isEmpty())
        return;
    i->setToolTip(dica);
    const int visivel = modelo->linhaVisivel(linha);
    if (visivel < 0)
        return;
    const QRect area = visualRect(modelo->index(visivel, colunas[COL_VIDEO]));
    const QPoint ponteiro = viewport()->mapFromGlobal(QCursor::pos());
    if (area.contains(ponteiro))
        QToolTip::showText(QCursor::pos(), dica, viewport(), area);
}

// The date cell: read by the row colours, and its id by the video icons.
void tabelaMonitor::escreverDataPosicao(const dadosVeiculo_posicao& p, CelulaMonitor* data, bool nova)
{
    if (nova)
        data->setData(Qt::UserRole, p.getVeipveioid());
    escrever(data, conf ? dataLocal(p.getVeipdata()) : p.getVeipdata());
    if (p.getVeipsatelite() == 2)
        data->setIcon(modelo->icone(QStringLiteral(":/main/imagens/TxtLivre.png")));
    else if (!data->icon().isNull())
        data->setIcon(QIcon());
}

// A position of the login's load: the position cells and the driver when the row is first
// read (painted, sorted or filtered by them, searched); the nearest point's name is asked
// for now, as it would be by the whole write.
void tabelaMonitor::adiarPosicao(const dadosVeiculo_posicao& p, int linha)
{
    LinhaPendente& pendenteLinha = pendente(p.getVeipveioid(), linha, false);
    pendenteLinha.posicao = posicaoDaCarga(p);
    pendenteLinha.temPosicao = true;
}

tabelaMonitor::PosicaoAdiada tabelaMonitor::posicaoDaCarga(const dadosVeiculo_posicao& p)
{
    if (p.getVeippontoreferencia_cod() != 0) {
        QString nome;
        nomePontoProximo(p, &nome);
    }
    PosicaoAdiada ref;
    const int carga = cargasPosicoes.size() - 1;
    const int k = posicaoNaCarga;
    if (carga >= 0 && k >= 0 && k < cargasPosicoes.at(carga).size() && &cargasPosicoes.at(carga).at(k) == &p) {
        // The position in the load's list, kept whole: no copy per row.
        ref.carga = carga;
        ref.indice = k;
    } else {
        ref.copia = std::make_shared<const dadosVeiculo_posicao>(p);
    }
    return ref;
}

void tabelaMonitor::escreverMotoristaPosicao(const dadosVeiculo_posicao& p, int linha)
{
    const uint32_t login = p.getVeipmotoristalogin();
    escrever(celula(linha, colunas[COL_MOTORISTA]),
             login != 0 ? getMotorista(static_cast<long>(login), static_cast<long>(p.getVeipveioid())) : QString());
}

void tabelaMonitor::escreverPosicao(const dadosVeiculo_posicao& p, int linha, bool doSlot, int64_t* msItens,
                                    int64_t* msPref)
{
    QElapsedTimer relogio;
    if (msItens)
        relogio.start();
    int cols[N_POSICAO];
    for (int k = 0; k < N_POSICAO; ++k)
        cols[k] = colunas[COLUNAS_POSICAO[k]];
    CelulaMonitor* c[N_POSICAO];
    const bool existia = item(linha, cols[0]) != nullptr;
    garantirCelulas(linha, cols, N_POSICAO, c);
    escreverDataPosicao(p, c[0], !existia);
    const bool livre = p.getVeipsatelite() == 2;
    const TextosFixos& t = textos();
    auto simNao = [&t](bool v) -> const QString& { return v ? t.sim : t.nao; };
    escrever(c[1], livre ? TRACOS : QString::number(p.getVeipvelocidade()) + QStringLiteral(" km/h"));
    escrever(c[2], livre ? TRACOS : simNao(p.getVeipignicao() != 0));
    escrever(c[3], livre ? TRACOS : simNao(p.getVeipbloqueio() != 0));
    // No reading, "n/d" or nothing at all, shows the dashes.
    const QString bateria = p.getVeipBateria2();
    const bool semBateria = bateria == QLatin1String("n/d") || bateria.trimmed().isEmpty();
    escrever(c[4], (livre || semBateria) ? TRACOS : bateria + QStringLiteral(" V"));
    escrever(c[5], latitudeGMS(p.getVeiplatitude()));
    escrever(c[6], longitudeGMS(p.getVeiplongitude()));
    escrever(c[7], p.getVeippais());
    escrever(c[8], p.getVeipestado());
    escrever(c[9], p.getVeipmunicipio());
    escrever(c[10], p.getVeiprua());
    escrever(c[11], p.getVeipbairro());
    escrever(c[12], QString::number(p.getVeipnumero()));
    const uint8_t sat = p.getVeipsatelite();
    escrever(c[13], sat == 0 ? t.nao : (sat == 2 ? t.simTextoLivre : t.sim));
    escrever(c[14], livre ? TRACOS : simNao(p.getVeipmemoria() != 0));
    if (msItens) {
        *msItens += relogio.elapsed();
        relogio.restart();
    }
    escrever(c[N_ITENS], p.getVeipporenome());
    const QString gps = p.getVeipGps2();
    escrever(c[N_ITENS + 1], (livre || gps == QLatin1String("n/d")) ? TRACOS
                                                                     : (gps == QLatin1String("0") ? t.nao : t.sim));
    bool ok = false;
    double odometro = p.getVeiphodometro().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(odometro))
        odometro = 0;
    escrever(c[N_ITENS + 2], (livre || std::trunc(odometro) == 0) ? TRACOS : numeroC(odometro, 1) + QStringLiteral(" km"));
    const uint32_t hor = p.getVeiphorimetro();
    escrever(c[N_ITENS + 3], livre ? TRACOS
                                   : QString::number((hor - hor % 60) / 60) + QStringLiteral(" h ") +
                                         QString::number(hor % 60) + QStringLiteral(" m"));
    escrever(c[N_ITENS + 4], livre ? TRACOS : p.getVeiprpm());
    const QString temps[3] = {p.getVeiptemperatura1(), p.getVeiptemperatura2(), p.getVeiptemperatura3()};
    for (int k = 0; k < 3; ++k)
        escrever(c[N_ITENS + 5 + k], (livre && doSlot) ? TRACOS : textoTemperatura(temps[k]));
    const double dig[6] = {p.getTempDig1(), p.getTempDig2(), p.getTempDig3(),
                           p.getUmidDig1(), p.getUmidDig2(), p.getUmidDig3()};
    for (int k = 0; k < 3; ++k)
        escrever(c[N_ITENS + 8 + k], textoTempDigital(dig[k]));
    for (int k = 3; k < 6; ++k)
        escrever(c[N_ITENS + 8 + k], textoUmidDigital(dig[k]));
    CelulaMonitor* ponto = c[N_POSICAO - 1];
    ponto->setData(Qt::UserRole, static_cast<int>(p.getVeippontoreferencia_cod()));
    if (p.getVeippontoreferencia_cod() == 0) {
        escrever(ponto, doSlot ? QString() : TRACOS);
    } else {
        bool conhecido = false;
        const QString texto = textoPontoProximo(p, &conhecido);
        if (conhecido)
            escrever(ponto, texto);
    }
    if (msPref)
        *msPref += relogio.elapsed();
}

void tabelaMonitor::atualizarLinhaPosicao(const dadosVeiculo_posicao& posicao, int linha)
{
    if (linha < 0 || linha >= rowCount())
        return;
    if (!cargaPosicoesAtiva)
        escreverVideo(posicao, linha);
    escreverPosicao(posicao, linha, false, nullptr, nullptr);
    aplicarFiltrosAtivosLinha(concluirLinha(linha));
}

void tabelaMonitor::insVeiculo_posicao(const dadosVeiculo_posicao& posicao)
{
    QElapsedTimer relogio;
    const bool medir = perfilDetalhado;
    ContadoresCarga& k = contadoresCarga;
    if (medir) {
        ++k.rows;
        relogio.start();
    }
    const uint32_t veioid = posicao.getVeipveioid();
    // A row a suspended grid's load made and nothing read takes the position without its
    // place being looked for: nothing moves, repaints or filters while the grid waits.
    if (cargaPosicoesAtiva && !gridAtivo && !isSortingEnabled() && filtroTexto.isEmpty() && filtroResumo.isEmpty())
        if (LinhaPendente* p = pendenteNova(veioid)) {
            p->posicao = posicaoDaCarga(posicao);
            p->temPosicao = true;
            return;
        }
    // The row's memory is asked for at once, before its place is looked for.
    if (!cargaPosicoesAtiva && veioid != 0)
        modelo->anteciparLinha(indiceLinhas.value(veioid));
    int linha = linhaDoVeiculo(veioid);
    if (medir)
        k.findMs += relogio.elapsed();
    if (linha < 0) {
        if (medir)
            ++k.missingRows;
        return;
    }
    if (cargaPosicoesAtiva) {
        adiarPosicao(posicao, linha);
    } else {
        // Every cell of the position the row waits for is written here; what else it waits
        // for first.
        descartarPosicaoAdiada(veioid, linha);
        modelo->escreverAdiada(linha);
        escreverPosicao(posicao, linha, true, medir ? &k.itemsMs : nullptr, medir ? &k.prefMs : nullptr);
        if (medir)
            relogio.restart();
        escreverMotoristaPosicao(posicao, linha);
    }
    if (medir) {
        k.driverMs += relogio.elapsed();
        relogio.restart();
    }
    if (gridAtivo)
        repintarLinha(linha);
    if (medir) {
        k.repaintMs += relogio.elapsed();
        relogio.restart();
    }
    aplicarFiltrosAtivosLinha(concluirLinha(linha));
    if (medir)
        k.filterMs += relogio.elapsed();
}

void tabelaMonitor::insVeiculo_posicao_carga_inicial(QList<dadosVeiculo_posicao>& posicoes)
{
    QElapsedTimer relogio;
    relogio.start();
    const bool detalhe = perfilDetalheLigado();
    const bool ordenando = isSortingEnabled();
    const bool atualizando = updatesEnabled();
    {
        QScopedValueRollback<bool> carga(cargaPosicoesAtiva, true);
        QScopedValueRollback<bool> perfil(perfilDetalhado, detalhe);
        contadoresCarga = ContadoresCarga();
        // Sorting already off (a suspended grid): the header is left alone.
        if (ordenando)
            setSortingEnabled(false);
        setUpdatesEnabled(false);
        modelo->iniciarLote();
        cargasPosicoes.append(posicoes);
        // Shares the kept list: its positions stand at the same places.
        const QList<dadosVeiculo_posicao> lista = cargasPosicoes.constLast();
        for (int k = 0; k < lista.size(); ++k) {
            posicaoNaCarga = k;
            insVeiculo_posicao(lista.at(k));
        }
        posicaoNaCarga = -1;
    }
    if (ordenando)
        setSortingEnabled(true);
    modelo->terminarLote();
    setUpdatesEnabled(atualizando);
    viewport()->update();
    QString detalheTexto = QStringLiteral("duration_ms=%1").arg(relogio.elapsed());
    if (detalhe) {
        const ContadoresCarga& k = contadoresCarga;
        detalheTexto += QStringLiteral(" rows=%1 missing_rows=%2 find_ms=%3 items_ms=%4 pref_ms=%5 driver_ms=%6 "
                                       "repaint_ms=%7 filter_ms=%8 driver_req=%9")
                            .arg(k.rows).arg(k.missingRows).arg(k.findMs).arg(k.itemsMs).arg(k.prefMs)
                            .arg(k.driverMs).arg(k.repaintMs).arg(k.filterMs).arg(k.driverReq);
        detalheTexto += QStringLiteral(" memo_hit=%1 specific_hit=%2 generic_hit=%3 fallback_sql=%4 empty=%5")
                            .arg(k.memoHit).arg(k.specificHit).arg(k.genericHit).arg(k.fallbackSql).arg(k.empty);
    }
    LoginProfiler::instance().event(QStringLiteral("tabelamonitor.insVeiculo_posicao_carga_inicial.done"),
                                    detalheTexto, posicoes.size(), -1);
}

void tabelaMonitor::getPontoReferenciaOk(uint16_t ticket, QString porenome)
{
    if (!conf)
        return;
    const stComando pedido = conf->getComando(ticket);
    if (pedido.solicitante != this || porenome.trimmed().isEmpty())
        return;
    const uint32_t id = pedido.dados.toUInt();
    // A point the cache already holds keeps its full record.
    if (conf->getPontoReferencia(id).getPoreoid() != id)
        conf->insPontoReferencia(dadosPontoReferencia(id, 0, porenome, QString(), 0, 0, 0, 0, QString(), 0, QString(), 0));
    if (!conf->nomesPontosReferencia.contains(id))
        conf->nomesPontosReferencia.insert(id, porenome);
    const int col = colunas[COL_PONTO_PROXIMO];
    QList<uint32_t> veiculos;
    for (int r = 0; r < rowCount(); ++r) {
        // A row whose position cells still wait writes the name when they are written.
        if (modelo->adiada(r))
            continue;
        const CelulaMonitor* i = item(r, col);
        if (i && static_cast<uint32_t>(std::abs(static_cast<int64_t>(i->data(Qt::UserRole).toInt()))) == id)
            veiculos.append(veioidDaLinha(r));
    }
    for (uint32_t v : veiculos) {
        const int r = linhaDoVeiculo(v);
        if (r < 0)
            continue;
        const dadosVeiculo_posicao p = conf->getVeiculo_posicao(v);
        escrever(celula(r, col), numeroC(p.getVeippontoreferencia_dist() / 1000.0, 2) + tr(" km ao ") +
                                     direcaoPorGraus(p.getVeippontoreferencia_graus()) + tr(" de ") + porenome);
        concluirLinha(r);
    }
}
