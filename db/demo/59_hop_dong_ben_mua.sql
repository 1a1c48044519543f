-- The demo proposal HD000001 names its buyer as the proposal form stores it: the customer's
-- own name, telephone, fax and e-mail, not the quotation's contact person.
UPDATE HD_DNGB h JOIN KHACH_HANG k ON k.KHID = h.KHID
SET h.TEN_KHACH_HANG = k.TEN, h.DIEN_THOAI_KHACH_HANG = k.DIEN_THOAI, h.FAX = COALESCE(k.FAX, ''),
    h.EMAIL = k.MAIL, h.EMAIL_NLH = k.MAIL
WHERE h.DENGHIGIABANID = 'HD000001' AND h.TEN_KHACH_HANG = 'Chị Hạnh';
