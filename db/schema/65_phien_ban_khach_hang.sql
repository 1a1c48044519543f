-- Edit counter of a customer: the customer dialogs save only while it is still the one they
-- read, so a second editor cannot undo the first one's change. Hidden in every list.
ALTER TABLE KHACH_HANG ADD COLUMN PHIEN_BAN INT NOT NULL DEFAULT 0;
