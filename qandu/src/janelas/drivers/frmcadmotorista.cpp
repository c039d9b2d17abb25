#include "drivers/frmcadmotorista.h"

#include <QBuffer>
#include <QCollator>
#include <QMessageBox>
#include <QPushButton>
#include <QStringView>

#include <algorithm>
#include <numeric>
#include <vector>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivers/frmmotorista.h"
#include "drivers/stmotorista.h"
#include "widgets/esperagravacao.h"
#include "widgets/selecaovisivel.h"

namespace {

// Saves and deletes of a driver in flight.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

// View permission of the driver register.
constexpr int BIT_CADASTRO_MOTORISTA = 21;

uint8_t codigoDe(const QString& texto)
{
    return texto.isEmpty() ? 0 : static_cast<uint8_t>(texto.at(0).toLatin1());
}

// Whether a row of the list answer is a generic driver's: its index 3 is a number other
// than 0 ("0" and "1" read without the number parser).
bool ehGenerico(const QStringList& linha)
{
    if (linha.size() <= 3)
        return false;
    const QString& g = linha.at(3);
    if (g.size() == 1 && g.at(0) >= QLatin1Char('0') && g.at(0) <= QLatin1Char('9'))
        return g.at(0) != QLatin1Char('0');
    return g.toUInt() != 0;
}

// The item text of a name: simplified only when it needs it, "*" before a generic driver's.
QString textoDoNome(QString nome, bool generico)
{
    // Most names are already simple: they are kept, not copied.
    const ushort* c = nome.utf16();
    const int n = nome.size();
    for (int i = 0; i < n; ++i) {
        if (c[i] > ' ' && c[i] < 0x7f)
            continue;
        if (QChar::isSpace(c[i]) && (c[i] != ' ' || i == 0 || i == n - 1 || QChar::isSpace(c[i + 1]))) {
            nome = nome.simplified();
            break;
        }
    }
    return generico ? QStringLiteral("*") + nome : nome;
}

// A code unit folded as QString's case-insensitive comparisons fold it: a low surrogate
// after a high one stands for their code point.
inline uint dobrada(ushort u, ushort anterior)
{
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(anterior))
        return QChar::toCaseFolded(QChar::surrogateToUcs4(anterior, u));
    return QChar::toCaseFolded(uint(u));
}

// The filter's units folded, each against the one before it.
QVector<uint> dobrar(const QString& filtro)
{
    QVector<uint> r(filtro.size());
    ushort anterior = 0;
    for (int i = 0; i < filtro.size(); ++i) {
        r[i] = dobrada(filtro.at(i).unicode(), anterior);
        anterior = filtro.at(i).unicode();
    }
    return r;
}

// Whether the n units at t equal the folded filter, case aside (folding starts at t).
bool mesmaParte(const QChar* t, const uint* filtro, int n)
{
    ushort anterior = 0;
    for (int i = 0; i < n; ++i) {
        const ushort u = t[i].unicode();
        if (dobrada(u, anterior) != filtro[i])
            return false;
        anterior = u;
    }
    return true;
}

// 0 to n - 1 in the order the ascending sort of a list widget gives their texts (the
// collation of QString::localeAwareCompare): plain comparison in the C locale, sort keys in
// any other, empty texts first. Equal texts keep their order.
template <typename Texto>
QVector<int> ordemDaLista(int n, Texto texto)
{
    QVector<int> ordem(n);
    std::iota(ordem.begin(), ordem.end(), 0);
    const QCollator collator;
    if (collator.locale().language() == QLocale::C) {
        // The texts side by side in one buffer: the comparisons read near each other.
        std::vector<int> inicio(size_t(n) + 1, 0);
        for (int i = 0; i < n; ++i)
            inicio[size_t(i) + 1] = inicio[size_t(i)] + texto(i).size();
        std::vector<QChar> unidades(static_cast<size_t>(inicio.back()));
        for (int i = 0; i < n; ++i)
            std::copy_n(texto(i).constData(), texto(i).size(), unidades.begin() + inicio[size_t(i)]);
        const auto vista = [&](int i) {
            return QStringView(unidades.data() + inicio[size_t(i)], inicio[size_t(i) + 1] - inicio[size_t(i)]);
        };
        std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return vista(a).compare(vista(b)) < 0; });
        return ordem;
    }
    std::vector<QCollatorSortKey> chaves;
    chaves.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        chaves.push_back(collator.sortKey(texto(i)));
    const auto cheios = std::stable_partition(ordem.begin(), ordem.end(), [&](int i) { return texto(i).isEmpty(); });
    std::stable_sort(cheios, ordem.end(),
                     [&](int a, int b) { return chaves[size_t(a)].compare(chaves[size_t(b)]) < 0; });
    return ordem;
}

// passaFiltro with the filter folded beforehand.
bool passaDobrado(const QString& texto, const QVector<uint>& filtro)
{
    const int n = filtro.size();
    const int m = texto.size();
    if (n == 0)
        return true;
    if (m < n)
        return false;
    const QChar* t = texto.constData();
    return mesmaParte(t, filtro.constData(), n) || mesmaParte(t + m - n, filtro.constData(), n);
}

} // namespace

frmCadMotorista::LinhaFiltro::LinhaFiltro(const QString& texto, bool oculta) : texto(texto), oculta(oculta)
{
    const int m = texto.size();
    if (m == 0)
        return;
    // Both ends folded as the filter's comparisons fold them; a last unit that may be half of
    // a pair depends on the filter's length, so such a text is always read.
    primeira = dobrada(texto.at(0).unicode(), 0);
    ultima = dobrada(texto.at(m - 1).unicode(), 0);
    conferir = texto.at(m - 1).isLowSurrogate();
}

frmCadMotorista::frmCadMotorista(QWidget* parent, cliConf* conf)
    : QDialog(parent), nomeClasse(QStringLiteral("frmCadMotorista")), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    ledFiltroNome->clear();
    // One line of text per item: the view lays out thousands of drivers without measuring each.
    lstwMotoristas->setUniformItemSizes(true);
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this, &frmCadMotorista::gravacaoTerminada);
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, &frmCadMotorista::motoristaExcluido);
}

void frmCadMotorista::gravacaoTerminada(const QString& tipo, uint32_t, int resultado, uint16_t ticket)
{
    if (tipo != TIPO_MOTORISTA || !salvos.contains(ticket))
        return;
    stMotorista m = salvos.take(ticket);
    if (resultado == gravacoesPendentes::Aceita)
        return;
    // Refused or unanswered: the form again with what was typed, after the receive pass.
    filaCaixas::janelaDepois(this, [this, m]() mutable { abrirFormulario(m, m.motooid == 0, m.motooid != 0); });
}

void frmCadMotorista::motoristaExcluido(const QString& tipo, uint32_t id)
{
    if (tipo != TIPO_MOTORISTA)
        return;
    for (int i = lstwMotoristas->count() - 1; i >= 0; --i)
        if (lstwMotoristas->item(i)->data(Qt::UserRole).toUInt() == id) {
            delete lstwMotoristas->takeItem(i);
            linhasFiltro.clear();
        }
}

frmCadMotorista::~frmCadMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadMotorista::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwMotoristas->clear();
    modoPorPedido.clear();
    esquecerSenha();
}

void frmCadMotorista::esquecerSenha()
{
    senhasPedidas.clear();
}

void frmCadMotorista::hideEvent(QHideEvent* evento)
{
    esquecerSenha();
    QDialog::hideEvent(evento);
}

QString frmCadMotorista::textoItem(const QStringList& linha)
{
    return textoDoNome(linha.value(1), ehGenerico(linha));
}

bool frmCadMotorista::passaFiltro(const QString& texto, const QString& filtro)
{
    return filtro.isEmpty() || texto.startsWith(filtro, Qt::CaseInsensitive)
           || texto.endsWith(filtro, Qt::CaseInsensitive);
}

bool frmCadMotorista::ehMeu(uint16_t nrTicket, uint32_t comando) const
{
    const stComando c = conf->getComando(nrTicket);
    return c.solicitante == this && c.comando == comando;
}

void frmCadMotorista::show()
{
    SDEBUG(1, " %s\n", " > show()");
    if (!(conf->permissaoVisualizacao & (uint64_t(1) << BIT_CADASTRO_MOTORISTA))) {
        QMessageBox::critical(nullptr, tr("Restrição de acesso"), tr("Permissão negada!"), QMessageBox::Ok);
        return;
    }
    btnDuplicar->setToolTip(conf->isLoginGerenciadora()
                                ? tr("Cadastra um motorista com base nos dados do motorista selecionado.\n "
                                     "Necessário vincular a um cliente diferente do motorista de origem!")
                                : QString());
    lstwMotoristas->clear();
    rbAtivo->setChecked(true);
    rbInativo->setChecked(false);
    emit getFiliais(this);
    emit getGrupoMotoristas(this);
    emit getListaMotoristas(this);
}

void frmCadMotorista::getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket)
{
    if (!ehMeu(nrTicket, 316))
        return;
    SDEBUG(1, " > getListaMotoristasOk() %d\n", lstRetorno.size());
    lstwMotoristas->setUpdatesEnabled(false);
    lstwMotoristas->clear();
    linhasFiltro.clear();
    const bool inativos = rbInativo->isChecked();
    const bool ativos = rbAtivo->isChecked();
    // What the items need of each row, taken in the answer's order.
    struct Entrada
    {
        QString texto;
        QString id;
        bool generico;
    };
    QVector<Entrada> entradas;
    entradas.reserve(lstRetorno.size());
    for (const QStringList& linha : qAsConst(lstRetorno)) {
        const bool inativo = linha.size() > 2 && !linha.at(2).isEmpty();
        if (!(inativos && inativo) && !(ativos && !inativo))
            continue;
        const bool generico = ehGenerico(linha);
        entradas.append({textoDoNome(linha.value(1), generico), linha.value(0), generico});
    }
    // Ordered as the list's own ascending sort orders its texts.
    const QVector<int> ordem =
        ordemDaLista(entradas.size(), [&](int i) -> const QString& { return entradas.at(i).texto; });
    linhasFiltro.resize(entradas.size());
    // Items get their id and tooltip before joining the list, and join it told to nobody; the
    // view then takes them all in one reset, as it takes the cleared list.
    QAbstractItemModel* modelo = lstwMotoristas->model();
    const QString dica = tr("Motorista Genérico");
    const bool bloqueado = modelo->blockSignals(true);
    for (int i = 0; i < ordem.size(); ++i) {
        const Entrada& e = entradas.at(ordem.at(i));
        auto* item = new QListWidgetItem(e.texto);
        item->setData(Qt::UserRole, e.id);
        if (e.generico)
            item->setToolTip(dica);
        lstwMotoristas->addItem(item);
        linhasFiltro[i] = LinhaFiltro(e.texto, false);
    }
    modelo->blockSignals(bloqueado);
    lstwMotoristas->reset();
    lstwMotoristas->setUpdatesEnabled(true);
    // The rows joined told to nobody: the filter in the box is applied to them here.
    if (!ledFiltroNome->text().isEmpty())
        on_ledFiltroNome_textChanged(ledFiltroNome->text());
    QDialog::show();
    emit getMotoristas(this);
}

void frmCadMotorista::on_ledFiltroNome_textChanged(const QString& arg1)
{
    const int n = lstwMotoristas->count();
    if (linhasFiltro.size() != n) {
        linhasFiltro.resize(n);
        for (int i = 0; i < n; ++i)
            linhasFiltro[i] = LinhaFiltro(lstwMotoristas->item(i)->text(), lstwMotoristas->isRowHidden(i));
    }
    const QVector<uint> filtro = dobrar(arg1);
    if (filtro.isEmpty()) {
        // Every row shows again: the view drops all its hidden marks at once (setting its root
        // again keeps the current and selected items), not row by row.
        bool algumaOculta = false;
        for (LinhaFiltro& l : linhasFiltro) {
            algumaOculta = algumaOculta || l.oculta;
            l.oculta = false;
        }
        if (algumaOculta)
            lstwMotoristas->setRootIndex(lstwMotoristas->rootIndex());
        return;
    }
    const uint primeira = filtro.first();
    const uint ultima = filtro.last();
    // Only the rows whose state changes are touched, with one repaint at the end.
    lstwMotoristas->setUpdatesEnabled(false);
    for (int i = 0; i < n; ++i) {
        LinhaFiltro& l = linhasFiltro[i];
        // A text that neither starts nor ends with the filter's ends is not read.
        const bool passa =
            (l.conferir || l.primeira == primeira || l.ultima == ultima) && passaDobrado(l.texto, filtro);
        if (l.oculta == passa) {
            l.oculta = !passa;
            lstwMotoristas->setRowHidden(i, l.oculta);
        }
    }
    // What the filter hides is out of reach of the buttons.
    selecaovisivel::soltarOcultas(lstwMotoristas);
    lstwMotoristas->setUpdatesEnabled(true);
}

void frmCadMotorista::on_rbAtivo_clicked()
{
    rbInativo->setChecked(false);
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_rbInativo_clicked()
{
    rbAtivo->setChecked(false);
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_btnAdicionar_clicked()
{
    stMotorista motorista;
    abrirFormulario(motorista, false, false);
}

QListWidgetItem* frmCadMotorista::escolhido(const QString& textoSemSelecao) const
{
    // The driver picked: the current row, selected and shown.
    QListWidgetItem* atual = lstwMotoristas->currentItem();
    if (!atual || !atual->isSelected() || atual->isHidden()) {
        QMessageBox::critical(nullptr, tr("Motorista não selecionado"), textoSemSelecao, QMessageBox::Ok);
        return nullptr;
    }
    return atual;
}

void frmCadMotorista::pedirDetalhe(Modo modo, const QString& textoSemSelecao)
{
    const QListWidgetItem* atual = escolhido(textoSemSelecao);
    if (!atual)
        return;
    const uint32_t motooid = atual->data(Qt::UserRole).toUInt();
    const int ticket = pedidos::emitir(conf, this, [this, motooid] { emit getDetalheMotorista(this, motooid); });
    if (ticket >= 0)
        modoPorPedido.insert(static_cast<uint16_t>(ticket), modo);
}

void frmCadMotorista::on_btnEditar_clicked()
{
    pedirDetalhe(Modo::Editar, tr("Motorista deve ser informado para edição!"));
}

void frmCadMotorista::on_btnDuplicar_clicked()
{
    pedirDetalhe(Modo::Duplicar, tr("Motorista deve ser informado para duplicar!"));
}

void frmCadMotorista::getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot,
                                            QString motodt_contratacao, QString mototp_chave, QString motochave,
                                            QString mototp_cnh, QString motodt_cnhvenc, QString motofone,
                                            QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                                            uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                                            QPixmap pixImgMapa, bool motoGenerico, uint32_t motopaisid,
                                            QString dt_invalidacao, QByteArray fotoIlegivel)
{
    // Only the answer to a request of the buttons opens a form, in the mode that request was
    // asked in and for the driver it named, whatever came in between.
    if (!ehMeu(nrTicket, 315) || !modoPorPedido.contains(nrTicket))
        return;
    SDEBUG(1, " %s\n", " > getDetalheMotoristaOk()");
    const bool duplicando = modoPorPedido.take(nrTicket) == Modo::Duplicar;
    stMotorista m;
    m.motooid = conf->getComando(nrTicket).dados.toUInt();
    m.motofilioid = motofilioid;
    if (duplicando) {
        m.motooid = 0;
        m.motofilioid = 0;
    }
    m.motonome = motonome;
    m.mototp_mot = codigoDe(mototp_mot);
    m.motodt_contratacao = motodt_contratacao;
    m.mototp_chave = codigoDe(mototp_chave);
    m.motochave = motochave;
    m.mototp_cnh = mototp_cnh;
    m.motodt_cnhvenc = motodt_cnhvenc;
    m.motofone = motofone;
    m.motocel = motocel;
    m.motomogroid = motomogroid;
    m.motochaveirooid = motochaveirooid;
    m.motologin = motologin;
    m.motosenha = motosenha;
    m.pixImg = pixImgMapa;
    m.fotoIlegivel = fotoIlegivel;
    m.motoGenerico = motoGenerico;
    m.motopaisid = motopaisid;
    m.data_invalidacao = dt_invalidacao;
    m.invalidacao = 0;
    // The form runs once the answer's receive pass has ended.
    filaCaixas::janelaDepois(this, [this, m, duplicando]() mutable { abrirFormulario(m, duplicando, true); });
}

void frmCadMotorista::abrirFormulario(stMotorista& motorista, bool duplicando, bool conectarSenha)
{
    frmMotorista formulario(this, conf, &motorista, duplicando);
    if (conectarSenha) {
        // "Mostrar senha" asks for the driver this form shows, and the password held for it
        // is the one of the details this form was opened with.
        const uint32_t motooid = motorista.motooid;
        const SenhaPedida senha{motorista.motonome, motorista.motosenha};
        connect(&formulario, &frmMotorista::exibirSenha, this, [this, motooid, senha](uint32_t pedido) {
            if (pedido == 0 || pedido != motooid)
                return;
            senhasPedidas.insert(motooid, senha);
            emit exibirSenhaMotorista(this, motooid);
        });
    }
    if (formulario.exec() == QDialog::Accepted)
        salvar(motorista);
    formulario.close();
}

void frmCadMotorista::salvar(const stMotorista& m)
{
    QByteArray foto;
    if (!m.pixImg.isNull()) {
        QBuffer buffer(&foto);
        buffer.open(QIODevice::WriteOnly);
        m.pixImg.save(&buffer, "JPG");
    } else {
        // A stored photo that could not be read is not erased by the save.
        foto = m.fotoIlegivel;
    }
    // The password and the document stay out of the log; the photo's size is enough.
    SDEBUG(1, " > salvar() foto %d bytes\n", foto.size());
    const int ticket = gravacao::enviar(conf, this, TIPO_MOTORISTA, m.motooid, [this, &m, &foto] {
        emit inserirAtualizarMotorista(this, m.motooid, m.motonome, m.mototp_mot, m.motodt_contratacao,
                                       m.mototp_chave, m.motochave, m.mototp_cnh, m.motodt_cnhvenc, m.motofone,
                                       m.motocel, m.motofilioid, m.motomogroid, m.motochaveirooid, m.motologin,
                                       m.motosenha, static_cast<uint32_t>(foto.size()), foto,
                                       m.motoGenerico ? 1 : 0, m.motopaisid, m.invalidacao);
    });
    if (ticket >= 0)
        salvos.insert(uint16_t(ticket), m);
    emit getListaMotoristas(this);
}

void frmCadMotorista::inserirAtualizarMotoristaOk(uint32_t motooid, uint16_t nrTicket)
{
    Q_UNUSED(motooid);
    if (!ehMeu(nrTicket, 314))
        return;
    emit getListaMotoristas(this);
}

void frmCadMotorista::on_btnExcluir_clicked()
{
    const QListWidgetItem* atual = escolhido(tr("Motorista deve ser informado!"));
    if (!atual)
        return;
    // Taken before the question: a list answer arriving meanwhile empties the list.
    const uint32_t motooid = atual->data(Qt::UserRole).toUInt();
    const QString nome = atual->text();
    QMessageBox pergunta(QMessageBox::Question, tr("Excluir Motorista"),
                         tr("Tem certeza que deseja excluir o cadastro do motorista \"%1\"?").arg(nome),
                         QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() != sim)
        return;
    // The driver stays in the cache until the service accepts the delete.
    const int ticket = gravacao::excluir(conf, this, TIPO_MOTORISTA, motooid,
                                         [this, motooid] { emit excluirCadastroMotorista(this, motooid); });
    if (ticket >= 0)
        exclusoes.insert(uint16_t(ticket), motooid);
    emit getListaMotoristas(this);
}

void frmCadMotorista::comandoAceito(uint16_t nrComando, uint16_t nrTicket)
{
    if (nrComando != 205 || !ehMeu(nrTicket, 205) || !exclusoes.contains(nrTicket))
        return;
    conf->apagaMotorista(exclusoes.take(nrTicket));
}

void frmCadMotorista::mostrarSenhaMotorista(uint16_t nrTicket)
{
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this || c.comando != 216)
        return;
    const auto pedida = senhasPedidas.find(c.dados.toUInt());
    if (pedida == senhasPedidas.end())
        return;
    // The password goes to the box only, never to the debug log; shown once, after the
    // answer's receive pass.
    const QString inicio = tr("O motorista ") + pedida->nome + tr(" possui a senha ");
    const QString titulo = tr("Mostrar Senha do motorista");
    uint32_t senha = pedida->senha;
    senhasPedidas.erase(pedida);
    filaCaixas::depois(this, [this, inicio, titulo, senha]() mutable {
        show();
        QString texto = inicio + QString::number(senha);
        senha = 0;
        QMessageBox::about(this, titulo, texto);
        texto.fill(QChar());
        texto.clear();
    });
}
