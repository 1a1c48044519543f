// Calls the check must refuse, beside ones it must let through.
void Ds::lap()
{
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setSectionResizeMode(c,
                            c == 5 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    ngang->resizeSections(QHeaderView::ResizeToContents);
    ui->bang->resizeColumnsToContents();
    ui->bang->resizeColumnToContents(3);
    // ui->bang->resizeColumnToContents(4);
    datCheDoCot(h, 1, QHeaderView::ResizeToContents);
    h->setSectionResizeMode(2, QHeaderView::Stretch);
    vuaCotTheoNoiDung(h, 3);
}
