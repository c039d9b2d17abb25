#include "monitor/tabelamonitor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "admin/permissoes.h"
#include "state/cliconf.h"
#include "core/liberacaoemfatias.h"
#include "core/loginprofiler.h"
#include "core/sdebug.h"
#include "monitor/cabecalholinhas.h"
#include "monitor/modelomonitor.h"
#include "widgets/selecaovisivel.h"

void IconCenterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opcao(option);
    initStyleOption(&opcao, index);
    opcao.displayAlignment = Qt::AlignCenter;
    opcao.decorationAlignment = Qt::AlignCenter;
    QStyledItemDelegate::paint(painter, opcao, QModelIndex(index));
}

tabelaMonitor::tabelaMonitor(QWidget* parent, cliConf* c, QList<QLineEdit*>* f)
    : QTableView(parent), conf(c), modelo(new modeloMonitor(this)), editsFiltro(f)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setObjectName(QStringLiteral("tbMonitor"));
    auto* cabecalho = new cabecalhoLinhas(this);
    setVerticalHeader(cabecalho);
    setModel(modelo);
    const QPointer<cabecalhoLinhas> linhasIguais(cabecalho);
    modelo->setLinhasIguaisNaVista([linhasIguais] { return linhasIguais && linhasIguais->secoesIguais(); });
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    criarColunas();
    setIconSize(QSize(30, 35));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &tabelaMonitor::horizontalHeader_sectionClicked);
    connect(this, &QAbstractItemView::doubleClicked, this, &tabelaMonitor::duploCliqueVista);
    connect(this, &tabelaMonitor::itemDoubleClicked, this, &tabelaMonitor::on_tbMonitor_itemDoubleClicked);
    if (conf)
        connect(conf, &cliConf::sigVideoTokenAtualizado, this, &tabelaMonitor::onVideoTokenAtualizado);
    timerFiltro = new QTimer(this);
    timerFiltro->setSingleShot(true);
    timerFiltro->setInterval(0);
    connect(timerFiltro, &QTimer::timeout, this, &tabelaMonitor::fatiaFiltro);
}

tabelaMonitor::~tabelaMonitor()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    cleanupFinishedBrowsers();
    for (const QString& d : qAsConst(diretoriosPerfil))
        if (!d.isEmpty())
            QDir(d).removeRecursively();
    diretoriosPerfil.clear();
}

void tabelaMonitor::criarColunas()
{
    cabecalhos = QStringList{
        tr("Cliente"),        tr("Placa"),           tr("Motorista Logado"), tr("Modelo"),
        tr("Cor"),            tr("Data posição"),    tr("Velocidade"),       tr("Ignição"),
        tr("Bloqueio"),       tr("Bateria"),         tr("Latitude"),         tr("Longitude"),
        tr("Pais"),           tr("Estado"),          tr("Município"),        tr("Rua"),
        tr("Bairro"),         tr("Número"),          tr("Satélite"),         tr("Memória"),
        tr("Operação"),       tr("Rota"),            tr("Nota1"),            tr("Ponto de referência embarcado"),
        tr("GPS"),            tr("Alertas"),         tr("Odômetro"),         tr("Horímetro"),
        tr("RPM"),            tr("Temper. 1"),       tr("Temper. 2"),        tr("Temper. 3"),
        tr("Temp. Digital 1"), tr("Temp. Digital 2"), tr("Temp. Digital 3"), tr("Umid. Digital 1"),
        tr("Umid. Digital 2"), tr("Umid. Digital 3"), tr("Ponto de referência próximo"), tr("Nota2"),
        tr("Descrição1"),     tr("Descrição2"),      tr("Frota"),            tr("Grupo"),
        tr("Macro"),          tr("Vídeo")};
    modelo->setTitulos(cabecalhos);
    for (int i = 0; i < cabecalhos.size(); ++i)
        colunas[i] = i;
    horizontalHeader()->setSectionsMovable(true);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &tabelaMonitor::onSortIndicatorChanged);
    setItemDelegateForColumn(colunas[COL_VIDEO], new IconCenterDelegate(this));
    sortItems(colunas[COL_PLACA], Qt::AscendingOrder);
    reconstruirIndiceLinhas();
    // Each column at least as wide as its header text with the sort arrow beside it.
    QHeaderView* titulos = horizontalHeader();
    const bool seta = titulos->isSortIndicatorShown();
    titulos->setSortIndicatorShown(true);
    for (int i = 0; i < cabecalhos.size(); ++i)
        titulos->resizeSection(i, qMax(titulos->defaultSectionSize(), titulos->sectionSizeHint(i)));
    titulos->setSortIndicatorShown(seta);
}

int tabelaMonitor::rowCount() const
{
    return modelo->total();
}

int tabelaMonitor::columnCount() const
{
    return modelo->colunas();
}

void tabelaMonitor::setRowCount(int linhas)
{
    modelo->setTotal(linhas);
    reconstruirIndiceLinhas();
}

void tabelaMonitor::insertRow(int linha)
{
    modelo->inserirLinha(linha);
}

void tabelaMonitor::removeRow(int linha)
{
    modelo->removerLinha(linha);
    reconstruirIndiceLinhas();
}

CelulaMonitor* tabelaMonitor::item(int linha, int coluna) const
{
    return modelo->item(linha, coluna);
}

CelulaMonitor* tabelaMonitor::celulaEscrita(int linha, int coluna) const
{
    return modelo->celulaEscrita(linha, coluna);
}

void tabelaMonitor::iniciarLote()
{
    modelo->iniciarLote();
}

void tabelaMonitor::terminarLote()
{
    modelo->terminarLote();
}

void tabelaMonitor::setItem(int linha, int coluna, const CelulaMonitor& celula)
{
    modelo->setItem(linha, coluna, celula);
    concluirLinha(linha);
}

QTableWidgetItem* tabelaMonitor::horizontalHeaderItem(int coluna) const
{
    return modelo->titulo(coluna);
}

bool tabelaMonitor::isRowHidden(int linha) const
{
    return modelo->oculta(linha);
}

void tabelaMonitor::setRowHidden(int linha, bool ocultar)
{
    modelo->setOculta(linha, ocultar);
}

int tabelaMonitor::currentRow() const
{
    return modelo->linhaDaVisivel(currentIndex().row());
}

void tabelaMonitor::sortItems(int coluna, Qt::SortOrder ordem)
{
    sortByColumn(coluna, ordem);
}

int tabelaMonitor::concluirLinha(int linha)
{
    if (isSortingEnabled())
        linha = modelo->reposicionar(linha, horizontalHeader()->sortIndicatorSection(),
                                     horizontalHeader()->sortIndicatorOrder());
    modelo->linhaAlterada(linha);
    return linha;
}

void tabelaMonitor::duploCliqueVista(const QModelIndex& indice)
{
    if (CelulaMonitor* c = item(modelo->linhaDaVisivel(indice.row()), indice.column()))
        emit itemDoubleClicked(c);
}

uint32_t tabelaMonitor::veioidDaLinha(int linha) const
{
    const CelulaMonitor* placa = item(linha, colunas[COL_PLACA]);
    return placa ? placa->data(Qt::UserRole).toUInt() : 0;
}

uint32_t tabelaMonitor::getVeioidAtual() const
{
    const int linha = currentRow();
    return linha < 0 ? 0 : veioidDaLinha(linha);
}

int tabelaMonitor::linhaDoVeiculo(uint32_t veioid)
{
    if (veioid == 0)
        return -1;
    const LinhaMonitor* l = indiceLinhas.value(veioid);
    return l ? modelo->posicao(l) : -1;
}

void tabelaMonitor::registrarLinhaVeiculo(uint32_t veioid, int linha)
{
    if (LinhaMonitor* l = veioid != 0 ? modelo->linhaEm(linha) : nullptr)
        indiceLinhas.insert(veioid, l);
}

void tabelaMonitor::esquecerLinhaVeiculo(uint32_t veioid)
{
    indiceLinhas.remove(veioid);
}

// The index is brought up to date in place; when it then holds more or fewer vehicles
// than the rows name (a vehicle no row has, or one on two rows) it is made anew.
void tabelaMonitor::reconstruirIndiceLinhas()
{
    if (rowCount() > 0)
        indiceLinhas.reserve(rowCount());
    int comId = 0;
    for (int r = 0; r < rowCount(); ++r)
        if (const uint32_t id = veioidDaLinha(r)) {
            indiceLinhas[id] = modelo->linhaEm(r);
            ++comId;
        }
    if (indiceLinhas.size() == comId)
        return;
    indiceLinhas.clear();
    for (int r = 0; r < rowCount(); ++r)
        if (const uint32_t id = veioidDaLinha(r))
            indiceLinhas.insert(id, modelo->linhaEm(r));
}

CelulaMonitor* tabelaMonitor::celula(int linha, int col)
{
    return modelo->celula(linha, col);
}

void tabelaMonitor::garantirCelulas(int linha, const int* cols, int n, CelulaMonitor** itens)
{
    modelo->celulas(linha, cols, n, itens);
}

void tabelaMonitor::ajustarAoConteudo()
{
    if (ajustarColunas)
        resizeColumnsToContents();
    if (ajustarLinhas)
        resizeRowsToContents();
}

void tabelaMonitor::limpar()
{
    limpar(nullptr);
}

void tabelaMonitor::limpar(liberacaoEmFatias* liberacao)
{
    SDEBUG(1, " %s\n", " > limpar()");
    pararFiltroEmFatias();
    filtroResumo.clear();
    if (conf) {
        conf->nomesPontosReferencia.clear();
        conf->pontosReferenciaSolicitados.clear();
    }
    if (liberacao) {
        // What holds a record per vehicle goes whole to the slices.
        liberacao->acrescentar(liberacaoEmFatias::esvaziar(std::move(pendentes)));
        liberacao->acrescentar(liberacaoEmFatias::esvaziar(std::move(indiceLinhas)));
        liberacao->acrescentar(liberacaoEmFatias::esvaziar(std::move(memoDatas)));
        liberacao->acrescentar(liberacaoEmFatias::esvaziar(std::move(memoMotoristas)));
        liberacao->acrescentar(liberacaoEmFatias::esvaziar(std::move(cacheMotoristaCliente)));
        auto cargas = std::make_shared<QVector<QList<dadosVeiculo_posicao>>>(std::move(cargasPosicoes));
        cargasPosicoes.clear();
        liberacao->acrescentar([cargas](int partes) {
            while (partes > 0 && !cargas->isEmpty()) {
                QList<dadosVeiculo_posicao>& c = cargas->last();
                // A load still held elsewhere is only let go: taking from it would copy it.
                if (!c.isDetached())
                    c.clear();
                for (; partes > 0 && !c.isEmpty(); --partes)
                    c.removeLast();
                if (c.isEmpty())
                    cargas->removeLast();
            }
            return cargas->isEmpty();
        });
        modelo->limpar(liberacao);
    }
    memoMotoristas.clear();
    memoClientes.clear();
    memoDatas.clear();
    gruposIds.clear();
    gruposNomes.clear();
    gruposAlvos.clear();
    cacheMotoristaGenerico.clear();
    cacheMotoristaCliente.clear();
    cachesMotoristaProntos = false;
    indiceLinhas.clear();
    pendentes.clear();
    regrasFundo.clear();
    contadorSuspensao = 0;
    repinturaPendente = false;
    gridAtivo = true;
    setRowCount(0);
    cargasPosicoes.clear();
    if (pronta)
        ajustarAoConteudo();
    pronta = false;
    sortItems(colunas[COL_PLACA], Qt::AscendingOrder);
    reconstruirIndiceLinhas();
}

void tabelaMonitor::removerVeiculo(uint32_t veioid)
{
    const int linha = linhaDoVeiculo(veioid);
    if (linha < 0)
        return;
    esquecerLinhaVeiculo(veioid);
    pendentes.remove(veioid);
    modelo->removerLinha(linha);
}

void tabelaMonitor::setPronta(bool p)
{
    pronta = p;
    if (pronta)
        ajustarAoConteudo();
    emit getMensagemAudioYmr(this);
    emit getEventosEntidadeQb900(this);
    emit getEventosEntidade(this);
    emit getEventosEntidadeDlv(this);
    emit getGruposFeriados(this);
    emit getGrupoMotoristas(this);
}

void tabelaMonitor::disableUpdateGrid()
{
    if (contadorSuspensao++ == 0) {
        setSortingEnabled(false);
        setUpdatesEnabled(false);
        modelo->iniciarLote();
        gridAtivo = false;
        repinturaPendente = true;
    }
}

void tabelaMonitor::enableUpdateGrid()
{
    QElapsedTimer total;
    total.start();
    const bool pendente = repinturaPendente;
    if (contadorSuspensao > 0 && --contadorSuspensao > 0) {
        LoginProfiler::instance().event(QStringLiteral("tabelamonitor.enableUpdateGrid.deferred"),
                                        QStringLiteral("suspend_count=%1").arg(contadorSuspensao), rowCount(), -1);
        return;
    }
    contadorSuspensao = 0;
    gridAtivo = true;
    memoClientes.clear();
    memoDatas.clear();
    QElapsedTimer etapa;
    etapa.start();
    reconstruirIndiceLinhas();
    const qint64 msIndice = etapa.elapsed();
    qint64 msPintura = 0;
    if (repinturaPendente) {
        repinturaPendente = false;
        etapa.restart();
        repintarTabela();
        msPintura = etapa.elapsed();
        if (pronta)
            ajustarAoConteudo();
    }
    setSortingEnabled(true);
    modelo->terminarLote();
    setUpdatesEnabled(true);
    // The rows, header and scroll bars are laid out now, so the first paint after the
    // load is drawn once, at its final geometry.
    executeDelayedItemsLayout();
    LoginProfiler::instance().event(QStringLiteral("tabelamonitor.enableUpdateGrid.done"),
                                    QStringLiteral("duration_ms=%1 rebuild_ms=%2 repaint_ms=%3 pending=%4")
                                        .arg(total.elapsed())
                                        .arg(msIndice)
                                        .arg(msPintura)
                                        .arg(pendente ? 1 : 0),
                                    rowCount(), -1);
}

bool tabelaMonitor::linhaContemTexto(int linha, const QString& texto) const
{
    return modelo->linhaContem(linha, texto);
}

bool tabelaMonitor::linhaPassaColunas(int linha) const
{
    if (!editsFiltro)
        return true;
    for (int c = 0; c < editsFiltro->size(); ++c) {
        const QString texto = editsFiltro->at(c)->text();
        if (texto.isEmpty())
            continue;
        const CelulaMonitor* i = item(linha, c);
        if (!(i ? i->text() : QString()).contains(texto, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

void tabelaMonitor::filtrar(const QString& texto)
{
    if (texto.isEmpty())
        return;
    pararFiltroEmFatias();
    filtroTexto = texto;
    filtroResumo.clear();
    if (rowCount() == 0)
        return;
    // A row a load left waiting is written when its texts are first read: when many
    // wait, they are matched afterwards, a slice at a time, and stay hidden until then.
    const bool emFatias = pendentes.size() > linhasPorFatiaFiltro;
    modelo->iniciarLote();
    emit setVeiculoHidden(0, true);
    for (int r = 0; r < rowCount(); ++r)
        setRowHidden(r, true);
    filtroTextoAtivo = true;
    for (int r = 0; r < rowCount(); ++r) {
        if (emFatias && modelo->adiada(r)) {
            if (const uint32_t id = veioidDaLinha(r)) {
                filaFiltro.append(id);
                continue;
            }
        }
        if (!linhaContemTexto(r, texto))
            continue;
        setRowHidden(r, false);
        if (item(r, colunas[COL_PLACA]))
            emit setVeiculoHidden(veioidDaLinha(r), false);
    }
    filtrarColunas();
    modelo->terminarLote();
    if (filaFiltro.isEmpty())
        emit filtroConcluido();
    else
        timerFiltro->start();
}

// One slice of a text filter: each row matched as a live change matches it. A row that
// changed meanwhile was matched by its change, and matches the same again; a row gone
// is passed over.
void tabelaMonitor::fatiaFiltro()
{
    if (filaFiltro.isEmpty() || filtroTexto.isEmpty()) {
        pararFiltroEmFatias();
        return;
    }
    modelo->iniciarLote();
    int feitas = 0;
    while (proximoFiltro < filaFiltro.size() && feitas < linhasPorFatiaFiltro) {
        const int linha = linhaDoVeiculo(filaFiltro.at(proximoFiltro++));
        if (linha < 0)
            continue;
        aplicarFiltrosLinha(linha);
        ++feitas;
    }
    modelo->terminarLote();
    if (proximoFiltro < filaFiltro.size()) {
        timerFiltro->start();
        return;
    }
    pararFiltroEmFatias();
    emit filtroConcluido();
}

void tabelaMonitor::pararFiltroEmFatias()
{
    timerFiltro->stop();
    filaFiltro.clear();
    filaFiltro.squeeze();
    proximoFiltro = 0;
}

void tabelaMonitor::filtrarColunas()
{
    if (rowCount() == 0)
        return;
    modelo->iniciarLote();
    if (!filtroTextoAtivo)
        for (int r = 0; r < rowCount(); ++r)
            setRowHidden(r, false);
    for (int r = 0; r < rowCount(); ++r)
        if (!isRowHidden(r) && !linhaPassaColunas(r))
            setRowHidden(r, true);
    modelo->terminarLote();
}

void tabelaMonitor::aplicarFiltrosLinha(int linha)
{
    if (linha < 0 || linha >= rowCount())
        return;
    if (!filtroTexto.isEmpty()) {
        const bool casa = linhaContemTexto(linha, filtroTexto);
        filtroTextoAtivo = true;
        setRowHidden(linha, !(casa && linhaPassaColunas(linha)));
        if (item(linha, colunas[COL_PLACA]))
            emit setVeiculoHidden(veioidDaLinha(linha), !casa);
    }
    if (!filtroResumo.isEmpty() && item(linha, colunas[COL_PLACA])) {
        const uint32_t id = veioidDaLinha(linha);
        const bool oculta = !filtroResumo.contains(id);
        setRowHidden(linha, oculta);
        emit setVeiculoHidden(id, oculta);
    }
}

void tabelaMonitor::aplicarFiltrosAtivosLinha(int linha)
{
    if (filtroTexto.isEmpty() && filtroResumo.isEmpty())
        return;
    aplicarFiltrosLinha(linha);
}

void tabelaMonitor::removerFiltro()
{
    pararFiltroEmFatias();
    modelo->iniciarLote();
    for (int r = 0; r < rowCount(); ++r)
        setRowHidden(r, false);
    modelo->terminarLote();
    emit setVeiculoHidden(0, false);
    filtroTexto.clear();
    filtroResumo.clear();
    filtroTextoAtivo = false;
}

void tabelaMonitor::ocultarColuna(int col, bool ocultar)
{
    if (col < 0 || col >= TOTAL_COLUNAS)
        return;
    const int logica = colunas[col];
    setColumnHidden(logica, ocultar);
    if (editsFiltro && logica < editsFiltro->size())
        editsFiltro->at(logica)->clear();
    filtrarColunas();
}

int tabelaMonitor::getPosicaoColuna(int logica) const
{
    return horizontalHeader()->visualIndex(logica);
}

void tabelaMonitor::setPosicaoColuna(int logica, int visual)
{
    QHeaderView* h = horizontalHeader();
    const int atual = h->visualIndex(logica);
    if (atual == visual || atual < 0 || visual < 0 || visual >= h->count())
        return;
    h->swapSections(atual, visual);
}


void tabelaMonitor::ajustarTamColunas(bool ajustar)
{
    ajustarColunas = ajustar;
}

void tabelaMonitor::ajustarTamLinhas(bool ajustar)
{
    ajustarLinhas = ajustar;
}

void tabelaMonitor::horizontalHeader_sectionClicked(int logicalIndex)
{
    if (!filtroTexto.isEmpty()) {
        sortByColumn(logicalIndex, horizontalHeader()->sortIndicatorOrder());
        reconstruirIndiceLinhas();
        filtrar(filtroTexto);
    } else if (!filtroResumo.isEmpty()) {
        sortByColumn(logicalIndex, horizontalHeader()->sortIndicatorOrder());
        reconstruirIndiceLinhas();
        filtroResumoEventos(filtroResumo);
    } else {
        reconstruirIndiceLinhas();
    }
}

void tabelaMonitor::onSortIndicatorChanged(int, Qt::SortOrder)
{
    reconstruirIndiceLinhas();
}

void tabelaMonitor::on_tbMonitor_itemDoubleClicked(CelulaMonitor* celulaClicada)
{
    if (celulaClicada && modeloMonitor::colunaDaCelula(celulaClicada) == colunas[COL_VIDEO]) {
        if (celulaClicada->data(Qt::UserRole + 1).toInt() == 4)
            abrirVideoPorRef(celulaClicada->data(Qt::UserRole).toString().trimmed());
        return;
    }
    if (conf)
        conf->getDispositivosInibidos(getVeioidAtual());
}

void tabelaMonitor::textoLivreAlterado(QString texto)
{
    if (labelCaracteres)
        labelCaracteres->setText(tr("Caracteres: ") + QString::number(texto.size()));
}

void tabelaMonitor::motorista_textChanged(QString texto)
{
    if (!listaMotoristas)
        return;
    // The list's own rows: drivers that arrived after it was filled are not in it. The report
    // takes the current driver: a hidden one gives way to the first shown.
    selecaovisivel::filtrarComAtual(listaMotoristas, texto);
}

