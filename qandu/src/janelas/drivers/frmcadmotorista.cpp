#include "drivers/frmcadmotorista.h"

#include <QBuffer>
#include <QMessageBox>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/frmmotorista.h"
#include "drivers/stmotorista.h"

namespace {

// View permission of the driver register.
constexpr int BIT_CADASTRO_MOTORISTA = 21;

uint8_t codigoDe(const QString& texto)
{
    return texto.isEmpty() ? 0 : static_cast<uint8_t>(texto.at(0).toLatin1());
}

} // namespace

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
}

frmCadMotorista::~frmCadMotorista()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

void frmCadMotorista::limpar()
{
    SDEBUG(1, " %s\n", " > limpar()");
    lstwMotoristas->clear();
    motooidSelecionado = 0;
    esquecerSenha();
    duplicar = false;
}

void frmCadMotorista::esquecerSenha()
{
    ultimaSenha = 0;
    senhaGuardada = false;
    ultimoNome.clear();
}

void frmCadMotorista::hideEvent(QHideEvent* evento)
{
    esquecerSenha();
    QDialog::hideEvent(evento);
}

QString frmCadMotorista::textoItem(const QStringList& linha)
{
    const QString nome = linha.value(1).simplified();
    return linha.value(3).toUInt() != 0 ? QStringLiteral("*") + nome : nome;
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
    duplicar = false;
}

void frmCadMotorista::getListaMotoristasOk(QList<QStringList> lstRetorno, uint16_t nrTicket)
{
    if (!ehMeu(nrTicket, 316))
        return;
    SDEBUG(1, " > getListaMotoristasOk() %d\n", lstRetorno.size());
    lstwMotoristas->setUpdatesEnabled(false);
    lstwMotoristas->clear();
    const bool inativos = rbInativo->isChecked();
    const bool ativos = rbAtivo->isChecked();
    for (const QStringList& linha : lstRetorno) {
        const bool inativo = !linha.value(2).isEmpty();
        if (!(inativos && inativo) && !(ativos && !inativo))
            continue;
        auto* item = new QListWidgetItem(textoItem(linha));
        item->setData(Qt::UserRole, linha.value(0));
        if (linha.value(3).toUInt() != 0)
            item->setToolTip(tr("Motorista Genérico"));
        lstwMotoristas->addItem(item);
    }
    lstwMotoristas->sortItems(Qt::AscendingOrder);
    lstwMotoristas->setUpdatesEnabled(true);
    QDialog::show();
    emit getMotoristas(this);
}

void frmCadMotorista::on_ledFiltroNome_textChanged(const QString& arg1)
{
    // Only the items whose state changes are touched, with one repaint at the end.
    lstwMotoristas->setUpdatesEnabled(false);
    for (int i = 0; i < lstwMotoristas->count(); ++i) {
        QListWidgetItem* item = lstwMotoristas->item(i);
        const bool oculto = !passaFiltro(item->text(), arg1);
        if (item->isHidden() != oculto)
            item->setHidden(oculto);
    }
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

bool frmCadMotorista::escolherAtual(const QString& textoSemSelecao)
{
    QListWidgetItem* atual = lstwMotoristas->currentItem();
    if (lstwMotoristas->selectedItems().isEmpty() || !atual) {
        QMessageBox::critical(nullptr, tr("Motorista não selecionado"), textoSemSelecao, QMessageBox::Ok);
        return false;
    }
    motooidSelecionado = atual->data(Qt::UserRole).toUInt();
    return true;
}

void frmCadMotorista::on_btnEditar_clicked()
{
    if (!escolherAtual(tr("Motorista deve ser informado para edição!")))
        return;
    emit getDetalheMotorista(this, motooidSelecionado);
}

void frmCadMotorista::on_btnDuplicar_clicked()
{
    if (!escolherAtual(tr("Motorista deve ser informado para duplicar!")))
        return;
    emit getDetalheMotorista(this, motooidSelecionado);
    duplicar = true;
}

void frmCadMotorista::getDetalheMotoristaOk(uint16_t nrTicket, QString motonome, QString mototp_mot,
                                            QString motodt_contratacao, QString mototp_chave, QString motochave,
                                            QString mototp_cnh, QString motodt_cnhvenc, QString motofone,
                                            QString motocel, uint32_t motofilioid, uint32_t motomogroid,
                                            uint64_t motochaveirooid, uint32_t motologin, uint32_t motosenha,
                                            QPixmap pixImgMapa, bool motoGenerico, uint32_t motopaisid,
                                            QString dt_invalidacao, QByteArray fotoIlegivel)
{
    if (!ehMeu(nrTicket, 315))
        return;
    SDEBUG(1, " %s\n", " > getDetalheMotoristaOk()");
    stMotorista m;
    m.motooid = conf->getComando(nrTicket).dados.toUInt();
    // The password road answers for the driver whose details arrived last.
    motooidSelecionado = m.motooid;
    ultimoNome = motonome;
    ultimaSenha = motosenha;
    senhaGuardada = true;
    m.motofilioid = motofilioid;
    if (duplicar) {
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
    const bool duplicando = duplicar;
    abrirFormulario(m, duplicando, true);
}

void frmCadMotorista::abrirFormulario(stMotorista& motorista, bool duplicando, bool conectarSenha)
{
    frmMotorista formulario(this, conf, &motorista, duplicando);
    duplicar = false;
    bool senhaPedida = false;
    if (conectarSenha) {
        connect(&formulario, &frmMotorista::exibirSenha, this, &frmCadMotorista::exibirSenhaMotoristaEditado);
        connect(&formulario, &frmMotorista::exibirSenha, &formulario,
                [&senhaPedida](uint32_t motooid) { senhaPedida = motooid != 0; });
    }
    const int resultado = formulario.exec();
    // Only a pending "Mostrar senha" still needs the password.
    if (!senhaPedida)
        esquecerSenha();
    if (resultado == QDialog::Accepted)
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
    emit inserirAtualizarMotorista(this, m.motooid, m.motonome, m.mototp_mot, m.motodt_contratacao, m.mototp_chave,
                                   m.motochave, m.mototp_cnh, m.motodt_cnhvenc, m.motofone, m.motocel, m.motofilioid,
                                   m.motomogroid, m.motochaveirooid, m.motologin, m.motosenha,
                                   static_cast<uint32_t>(foto.size()), foto, m.motoGenerico ? 1 : 0, m.motopaisid,
                                   m.invalidacao);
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
    if (lstwMotoristas->selectedItems().isEmpty() || !lstwMotoristas->currentItem()) {
        QMessageBox::critical(nullptr, tr("Motorista não selecionado"), tr("Motorista deve ser informado!"),
                              QMessageBox::Ok);
        return;
    }
    QMessageBox pergunta(QMessageBox::Question, tr("Excluir Motorista"),
                         tr("Tem certeza que deseja excluir este cadastro de motorista?"), QMessageBox::NoButton, this);
    QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
    pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
    pergunta.setDefaultButton(sim);
    pergunta.exec();
    if (pergunta.clickedButton() != sim)
        return;
    motooidSelecionado = lstwMotoristas->currentItem()->data(Qt::UserRole).toUInt();
    conf->apagaMotorista(motooidSelecionado);
    emit excluirCadastroMotorista(this, motooidSelecionado);
    emit getListaMotoristas(this);
}

void frmCadMotorista::exibirSenhaMotoristaEditado(uint32_t motooid)
{
    if (motooid == 0)
        return;
    emit exibirSenhaMotorista(this, motooid);
}

void frmCadMotorista::mostrarSenhaMotorista(uint16_t nrTicket)
{
    const stComando c = conf->getComando(nrTicket);
    if (c.solicitante != this || c.comando != 216)
        return;
    const uint32_t motooid = c.dados.toUInt();
    if (!senhaGuardada || motooid == 0 || motooid != motooidSelecionado)
        return;
    show();
    // The password goes to the box only, never to the debug log; shown once.
    QString texto = tr("O motorista ") + ultimoNome + tr(" possui a senha ") + QString::number(ultimaSenha);
    esquecerSenha();
    QMessageBox::about(this, tr("Mostrar Senha do motorista"), texto);
    texto.fill(QChar());
    texto.clear();
}
